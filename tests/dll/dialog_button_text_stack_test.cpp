// What SetDlgBtnText takes off the installer's stack: always its three
// values, whatever the dialog's name, and it pushes nothing.
#include <gtest/gtest.h>
#include "support/PluginHost.h"
#include "support/TempDir.h"

namespace {

typedef std::vector<std::string> Strings;

TEST(DialogButtonTextStack, TakesThreeValuesAndPushesNothing) {
    struct Case {
        Strings args, left;
    } cases[] = {
        {{"Version", "Yes", "No", "below"}, {"below"}},
        {{"Runing", "", "Later", "below"}, {"below"}},
        {{"DiskSpace", "Retry", "", "below"}, {"below"}},
        {{"Warning", "", "", "below"}, {"below"}},
        // Names the plug-in does not know, spelled as a script might slip.
        {{"Running", "A", "B", "below"}, {"below"}},
        {{"version", "A", "B", "below"}, {"below"}},
        {{"", "A", "B", "below"}, {"below"}},
        // Fewer values than it takes: it stops at the bottom of the stack.
        {{"Version", "Yes"}, {}},
        {{"Version"}, {}},
        {{}, {}},
        // A caption longer than the buffer is taken whole off the stack.
        {{"Warning", std::string(1500, 'x'), "No", "below"}, {"below"}},
    };
    TempDir dir;
    PluginHost host(2048);
    for (const Case& c : cases) {
        host.ClearStack();
        host.Args(c.args);
        host.Call("SetDlgBtnText");
        EXPECT_EQ(host.Stack(), c.left) << (c.args.empty() ? "(empty stack)" : c.args[0]);
    }
    host.ClearStack();
    host.CallWithoutStack("SetDlgBtnText");
    EXPECT_EQ(host.Depth(), 0u);
    EXPECT_EQ(dir.Read("dumpfile.txt"), "");
}

}  // namespace
