#include <new>
#include "core/AccessibleObject.h"
#include <oleacc.h>
#include <string.h>

// oleacc is loaded when a client first asks: an installer nobody reads
// never maps it. It stays loaded, as objects it made may still be held.
typedef LRESULT(WINAPI* LresultFromObjectCall)(REFIID, WPARAM, LPUNKNOWN);
typedef HRESULT(WINAPI* CreateStdObjectCall)(HWND, LONG, REFIID, void**);

namespace {

struct OleaccCalls {
    LresultFromObjectCall lresultFromObject;
    CreateStdObjectCall createStdObject;
};

const OleaccCalls& Oleacc() {
    // Loading twice from two threads gives the same module and addresses.
    static OleaccCalls calls = {nullptr, nullptr};
    if (!calls.lresultFromObject) {
        HMODULE module = LoadLibraryW(L"oleacc.dll");
        if (module) {
            calls.createStdObject = (CreateStdObjectCall)(void*)GetProcAddress(module, "CreateStdAccessibleObject");
            calls.lresultFromObject = (LresultFromObjectCall)(void*)GetProcAddress(module, "LresultFromObject");
        }
    }
    return calls;
}

bool IsSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

HRESULT GiveText(const WCHAR* text, BSTR* out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (!text || !*text) return S_FALSE;
    *out = SysAllocString(text);
    return *out ? S_OK : E_OUTOFMEMORY;
}

// One client's view of one window. The standard object of the window
// answers what this one does not change: parent, children, place, hit
// tests, focus, keyboard shortcut.
class AccessibleObject final : public IAccessible {
public:
    AccessibleObject(HWND window, IAccessible* standard_) : refs(1), hwnd(window), standard(standard_) {}

    // IUnknown
    STDMETHODIMP QueryInterface(REFIID id, void** out) override {
        if (!out) return E_POINTER;
        if (IsEqualIID(id, IID_IUnknown) || IsEqualIID(id, IID_IDispatch) || IsEqualIID(id, __uuidof(IAccessible))) {
            *out = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return (ULONG)InterlockedIncrement(&refs); }
    STDMETHODIMP_(ULONG) Release() override {
        LONG left = InterlockedDecrement(&refs);
        if (!left) delete this;
        return (ULONG)left;
    }

    // IDispatch: clients use the vtable.
    STDMETHODIMP GetTypeInfoCount(UINT* count) override {
        if (count) *count = 0;
        return count ? S_OK : E_POINTER;
    }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    STDMETHODIMP Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
        return E_NOTIMPL;
    }

    // IAccessible: what this object tells.
    STDMETHODIMP get_accName(VARIANT child, BSTR* out) override {
        if (!IsSelf(child)) return standard ? standard->get_accName(child, out) : E_INVALIDARG;
        AccessibleFacts facts;
        if (!Ask(&facts)) return Gone(out);
        return GiveText(facts.name, out);
    }
    STDMETHODIMP get_accValue(VARIANT child, BSTR* out) override {
        if (!IsSelf(child)) return standard ? standard->get_accValue(child, out) : E_INVALIDARG;
        AccessibleFacts facts;
        if (!Ask(&facts)) return Gone(out);
        return GiveText(facts.value, out);
    }
    STDMETHODIMP get_accDefaultAction(VARIANT child, BSTR* out) override {
        if (!IsSelf(child)) return standard ? standard->get_accDefaultAction(child, out) : E_INVALIDARG;
        AccessibleFacts facts;
        if (!Ask(&facts)) return Gone(out);
        return GiveText(facts.action, out);
    }
    STDMETHODIMP get_accRole(VARIANT child, VARIANT* out) override {
        if (!IsSelf(child)) return standard ? standard->get_accRole(child, out) : E_INVALIDARG;
        if (!out) return E_POINTER;
        VariantInit(out);
        AccessibleFacts facts;
        if (!Ask(&facts)) return CO_E_OBJNOTCONNECTED;
        out->vt = VT_I4;
        out->lVal = facts.role;
        return S_OK;
    }
    STDMETHODIMP get_accState(VARIANT child, VARIANT* out) override {
        if (!IsSelf(child)) return standard ? standard->get_accState(child, out) : E_INVALIDARG;
        if (!out) return E_POINTER;
        VariantInit(out);
        AccessibleFacts facts;
        if (!Ask(&facts)) return CO_E_OBJNOTCONNECTED;
        LONG state = facts.state;
        if (!IsWindowVisible(hwnd)) state |= STATE_SYSTEM_INVISIBLE;
        if (!IsWindowEnabled(hwnd)) state = (state & ~STATE_SYSTEM_FOCUSABLE) | STATE_SYSTEM_UNAVAILABLE;
        GUITHREADINFO thread;
        memset(&thread, 0, sizeof(thread));
        thread.cbSize = sizeof(thread);
        if ((state & STATE_SYSTEM_FOCUSABLE) && GetGUIThreadInfo(GetWindowThreadProcessId(hwnd, nullptr), &thread) &&
            thread.hwndFocus == hwnd)
            state |= STATE_SYSTEM_FOCUSED;
        out->vt = VT_I4;
        out->lVal = state;
        return S_OK;
    }
    STDMETHODIMP accDoDefaultAction(VARIANT child) override {
        if (!IsSelf(child)) return standard ? standard->accDoDefaultAction(child) : E_INVALIDARG;
        AccessibleFacts facts;
        if (!Ask(&facts)) return CO_E_OBJNOTCONNECTED;
        if (!facts.action || !IsWindowEnabled(hwnd)) return DISP_E_MEMBERNOTFOUND;
        // Posted: the script the action runs may take long or destroy the
        // window, and the client's call should not wait for it.
        return PostMessageW(hwnd, AccessibleActionMessage(), 0, 0) ? S_OK : E_FAIL;
    }
    STDMETHODIMP put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
    STDMETHODIMP put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

    // What the window's standard object answers.
    STDMETHODIMP get_accParent(IDispatch** out) override {
        if (out) *out = nullptr;
        return standard ? standard->get_accParent(out) : S_FALSE;
    }
    STDMETHODIMP get_accChildCount(LONG* out) override {
        if (out) *out = 0;
        return standard ? standard->get_accChildCount(out) : S_OK;
    }
    STDMETHODIMP get_accChild(VARIANT child, IDispatch** out) override {
        if (out) *out = nullptr;
        return standard ? standard->get_accChild(child, out) : E_INVALIDARG;
    }
    STDMETHODIMP get_accDescription(VARIANT child, BSTR* out) override {
        return standard ? standard->get_accDescription(child, out) : GiveText(nullptr, out);
    }
    STDMETHODIMP get_accHelp(VARIANT child, BSTR* out) override {
        return standard ? standard->get_accHelp(child, out) : GiveText(nullptr, out);
    }
    STDMETHODIMP get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override {
        return standard ? standard->get_accHelpTopic(file, child, topic) : E_NOTIMPL;
    }
    STDMETHODIMP get_accKeyboardShortcut(VARIANT child, BSTR* out) override {
        return standard ? standard->get_accKeyboardShortcut(child, out) : GiveText(nullptr, out);
    }
    STDMETHODIMP get_accFocus(VARIANT* out) override {
        if (out) VariantInit(out);
        return standard ? standard->get_accFocus(out) : S_FALSE;
    }
    STDMETHODIMP get_accSelection(VARIANT* out) override {
        if (out) VariantInit(out);
        return standard ? standard->get_accSelection(out) : S_FALSE;
    }
    STDMETHODIMP accSelect(long flags, VARIANT child) override {
        return standard ? standard->accSelect(flags, child) : E_NOTIMPL;
    }
    STDMETHODIMP accLocation(long* x, long* y, long* width, long* height, VARIANT child) override {
        if (standard) return standard->accLocation(x, y, width, height, child);
        return E_NOTIMPL;
    }
    STDMETHODIMP accNavigate(long direction, VARIANT start, VARIANT* out) override {
        if (out) VariantInit(out);
        return standard ? standard->accNavigate(direction, start, out) : S_FALSE;
    }
    STDMETHODIMP accHitTest(long x, long y, VARIANT* out) override {
        if (out) VariantInit(out);
        return standard ? standard->accHitTest(x, y, out) : S_FALSE;
    }

private:
    ~AccessibleObject() {
        if (standard) standard->Release();
    }
    // The window's facts now; false once it is gone or no longer tells them
    // (its skin given back).
    bool Ask(AccessibleFacts* facts) const {
        memset(facts, 0, sizeof(*facts));
        if (!IsWindow(hwnd)) return false;
        return SendMessageW(hwnd, AccessibleFactsMessage(), AccessibleFactsKey(), (LPARAM)facts) != 0;
    }
    static HRESULT Gone(BSTR* out) {
        if (out) *out = nullptr;
        return CO_E_OBJNOTCONNECTED;
    }

    LONG refs;
    HWND hwnd;
    IAccessible* standard;
};

}  // namespace

UINT AccessibleFactsMessage() {
    // Registering twice gives the same number: no lock needed.
    static UINT message = 0;
    if (!message) message = RegisterWindowMessageA("PomerelAccessibleFacts");
    return message;
}

WPARAM AccessibleFactsKey() {
    // Made once from what another process cannot read; two threads making
    // it at once may make two, and one of them stays.
    static volatile LONG key = 0;
    if (!key) {
        LARGE_INTEGER now;
        QueryPerformanceCounter(&now);
        LONG made = (LONG)(now.LowPart ^ (GetCurrentProcessId() << 16) ^ GetTickCount()) | 1;
        InterlockedCompareExchange(&key, made, 0);
    }
    return (WPARAM)key;
}

bool IsFactsQuestion(UINT message, WPARAM wParam, LPARAM lParam) {
    return message == AccessibleFactsMessage() && wParam == AccessibleFactsKey() && lParam;
}

UINT AccessibleActionMessage() {
    static UINT message = 0;
    if (!message) message = RegisterWindowMessageA("PomerelAccessibleAction");
    return message;
}

bool AnswerGetObject(HWND window, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if ((LONG)lParam != OBJID_CLIENT) return false;
    const OleaccCalls& calls = Oleacc();
    if (!calls.lresultFromObject) return false;
    IAccessible* standard = nullptr;
    if (calls.createStdObject &&
        FAILED(calls.createStdObject(window, OBJID_CLIENT, __uuidof(IAccessible), (void**)&standard)))
        standard = nullptr;
    AccessibleObject* object = new (std::nothrow) AccessibleObject(window, standard);
    if (!object) {
        if (standard) standard->Release();
        return false;
    }
    *result = calls.lresultFromObject(__uuidof(IAccessible), wParam, object);
    object->Release();
    return true;
}

void NameFromText(HWND window, WCHAR* name, int size, bool marks) {
    if (size <= 0) return;
    name[0] = 0;
    GetWindowTextW(window, name, size);
    if (!marks) return;
    // As the text is drawn: "&x" shows "x" underlined, "&&" shows "&".
    WCHAR* to = name;
    for (const WCHAR* from = name; *from; ++from) {
        if (*from == L'&') {
            ++from;
            if (!*from) break;
        }
        *to++ = *from;
    }
    *to = 0;
}

void RaiseAccessibleEvent(HWND window, DWORD event) { NotifyWinEvent(event, window, OBJID_CLIENT, CHILDID_SELF); }
