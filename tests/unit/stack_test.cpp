// The stack operations and integer parsing, on a stack this test owns.
#include <gtest/gtest.h>
#include <string.h>
#include <string>
#include "plugin/Globals.h"
#include "plugin/Stack.h"

namespace {

// Runs the pushing, popping and parsing functions against a linked list that belongs to the test.
// SetUp points the global g_stackTop at the fixture's top, so what the functions push or pop shows
// there at once. TearDown frees the entries a test left behind and then detaches the global.
struct Stack : ::testing::Test {
    StackEntry* top = nullptr;
    void SetUp() override {
        g_stringSize = 16;
        g_stackTop = &top;
    }
    void TearDown() override {
        while (top) {
            StackEntry* e = top;
            top = e->next;
            GlobalFree(e);
        }
        g_stackTop = nullptr;
    }
    void Push(const char* text) {
        StackEntry* e = (StackEntry*)GlobalAlloc(GPTR, g_stringSize + 8);
        lstrcpynA(e->text, text, g_stringSize);
        e->next = top;
        top = e;
    }
};

struct ParseCase {
    const char* text;
    int value;
};

TEST(StackParseInt, ReadsHexOctalAndDecimalByThePrefix) {
    // Reading stops at the first character the base lacks: 0778 is octal 077, or 63, while 08 has
    // no octal digit after its zero and reads as decimal 8. Large values wrap to 32 bits, so
    // 4294967295 gives -1.
    const ParseCase cases[] = {
        {"0x1F", 31}, {"0X1f", 31}, {"017", 15},  {"0778", 63}, {"08", 8},      {"0", 0},
        {"0x", 0},    {"0x1g", 1},  {"-12", -12}, {"--5", 0},   {"-0x10", 0},   {"+5", 0},
        {" 5", 0},    {"12abc", 12}, {"", 0},     {"4294967295", -1}, {"0xFFFFFFFF", -1},
        {"2147483648", (int)0x80000000u},
    };
    for (const ParseCase& c : cases) EXPECT_EQ(ParseInt(c.text), c.value) << "input \"" << c.text << "\"";
}

TEST_F(Stack, PopIntOnEmptyStackGivesZeroAndTakesNothing) {
    EXPECT_EQ(PopInt(), 0);
    EXPECT_EQ(top, nullptr);
}

TEST_F(Stack, PopIntReadsOnlyTheFirst127Characters) {
    // Must come before Push, which allocates and cuts by this value: at 16 only 15 digits would be
    // stored.
    g_stringSize = 1024;
    std::string digits(200, '0');
    digits[126] = '7';  // the 127th character counts
    digits[127] = '9';  // the 128th does not
    Push(digits.c_str());
    EXPECT_EQ(PopInt(), 7);
    EXPECT_EQ(top, nullptr);
}

TEST_F(Stack, PushStringCutsAtStringSizeLessOne) {
    PushString("0123456789abcdefXYZ");
    ASSERT_NE(top, nullptr);
    EXPECT_STREQ(top->text, "0123456789abcde");
    EXPECT_EQ(GlobalSize(top), (SIZE_T)g_stringSize + 8);
}

TEST_F(Stack, PopStringWithNullBufferStillTakesTheEntry) {
    Push("below");
    Push("top");
    EXPECT_EQ(PopString(nullptr), 0);
    ASSERT_NE(top, nullptr);
    EXPECT_STREQ(top->text, "below");
}

TEST_F(Stack, PopsReportAnEmptyStackAndLeaveTheBuffer) {
    char buffer[8] = "keep";
    EXPECT_EQ(PopString(buffer), 1);
    EXPECT_EQ(PopStringN(buffer, 8), 1);
    EXPECT_STREQ(buffer, "keep");
}

TEST_F(Stack, PopStringNCutsToTheBufferAndZeroMeansStringSize) {
    Push("abcdefghijklmno");
    Push("abcdefghijklmno");
    // Room for five characters and the terminator.
    char small[6];
    EXPECT_EQ(PopStringN(small, sizeof(small)), 0);
    EXPECT_STREQ(small, "abcde");
    char whole[64];
    EXPECT_EQ(PopStringN(whole, 0), 0);
    EXPECT_STREQ(whole, "abcdefghijklmno");
}

TEST_F(Stack, NoStackAtAll) {
    // The global itself is null here; on an empty stack it points at a null top.
    g_stackTop = nullptr;
    char buffer[4] = "x";
    EXPECT_EQ(PopString(buffer), 1);
    EXPECT_EQ(PopStringN(buffer, 4), 1);
    EXPECT_EQ(PopInt(), 0);
    PushString("ignored");
    EXPECT_STREQ(buffer, "x");
}

}  // namespace
