// SPDX-License-Identifier: GPL-3.0-or-later
// Works the Windows program as a screen reader does, through UI Automation:
// it waits for the window titled "Тамвира", reads its whole tree (names,
// control types, rectangles), checks that every button and text a pupil
// hears is there under its exact spoken name and lies inside the window,
// reads the task's four numbers from the texts, clicks the keys at the
// centres of the rectangles UI Automation reports to type both products,
// checks them and reads the verdicts back, checks an empty denominator and
// reads the message box that opens, and finally clicks "Закрыть
// программу". It clicks rather than invoking through the Invoke pattern
// because Wine's UI Automation has no control patterns. Every wait is
// bounded; it prints the tree and each step on standard output and exits 1
// with "FAIL: …" on standard error at the first thing amiss.
// Usage: uia_probe.exe
#include <objbase.h>
#include <oleauto.h>
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

// The UI Automation client interfaces, declared here because the MinGW
// headers at hand lack them. Only the place of a method in its table
// matters to a COM call: the slots this probe never calls are declared
// without their parameters. They stay outside the anonymous namespace: there
// the compiler would see that no class implements them in this file and
// treat every call through them as unreachable.
struct IUIAutomationCondition : IUnknown
{
};

struct IUIAutomationElement;

struct IUIAutomationElementArray : IUnknown
{
    virtual HRESULT STDMETHODCALLTYPE get_Length(int *length) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetElement(int index, IUIAutomationElement **element) = 0;
};

struct IUIAutomationElement : IUnknown
{
    virtual HRESULT STDMETHODCALLTYPE SetFocus() = 0;
    virtual HRESULT STDMETHODCALLTYPE GetRuntimeId() = 0;
    virtual HRESULT STDMETHODCALLTYPE FindFirst() = 0;
    virtual HRESULT STDMETHODCALLTYPE FindAll(int scope, IUIAutomationCondition *condition,
                                              IUIAutomationElementArray **found) = 0;
    virtual HRESULT STDMETHODCALLTYPE FindFirstBuildCache() = 0;
    virtual HRESULT STDMETHODCALLTYPE FindAllBuildCache() = 0;
    virtual HRESULT STDMETHODCALLTYPE BuildUpdatedCache() = 0;
    virtual HRESULT STDMETHODCALLTYPE GetCurrentPropertyValue() = 0;
    virtual HRESULT STDMETHODCALLTYPE GetCurrentPropertyValueEx(int property, BOOL ignoreDefault,
                                                                VARIANT *value) = 0;
};

struct IUIAutomation : IUnknown
{
    virtual HRESULT STDMETHODCALLTYPE CompareElements() = 0;
    virtual HRESULT STDMETHODCALLTYPE CompareRuntimeIds() = 0;
    virtual HRESULT STDMETHODCALLTYPE GetRootElement() = 0;
    virtual HRESULT STDMETHODCALLTYPE ElementFromHandle(HWND window,
                                                        IUIAutomationElement **element) = 0;
    virtual HRESULT STDMETHODCALLTYPE ElementFromPoint() = 0;
    virtual HRESULT STDMETHODCALLTYPE GetFocusedElement() = 0;
    virtual HRESULT STDMETHODCALLTYPE GetRootElementBuildCache() = 0;
    virtual HRESULT STDMETHODCALLTYPE ElementFromHandleBuildCache() = 0;
    virtual HRESULT STDMETHODCALLTYPE ElementFromPointBuildCache() = 0;
    virtual HRESULT STDMETHODCALLTYPE GetFocusedElementBuildCache() = 0;
    virtual HRESULT STDMETHODCALLTYPE CreateTreeWalker() = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ControlViewWalker() = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ContentViewWalker() = 0;
    virtual HRESULT STDMETHODCALLTYPE get_RawViewWalker() = 0;
    virtual HRESULT STDMETHODCALLTYPE get_RawViewCondition() = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ControlViewCondition() = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ContentViewCondition() = 0;
    virtual HRESULT STDMETHODCALLTYPE CreateCacheRequest() = 0;
    virtual HRESULT STDMETHODCALLTYPE CreateTrueCondition(IUIAutomationCondition **condition) = 0;
};

namespace {

constexpr CLSID CLSID_CUIAutomation{
    0xff48dba4, 0x60ef, 0x4201, {0xaa, 0x87, 0x54, 0x10, 0x3e, 0xef, 0x59, 0x4e}};
constexpr IID IID_IUIAutomation{
    0x30cbe57d, 0xd9d0, 0x452a, {0xab, 0x13, 0x7a, 0xc5, 0xac, 0x48, 0x25, 0xee}};

constexpr int TreeScopeDescendants = 4;
constexpr int BoundingRectangleProperty = 30001;
constexpr int ControlTypeProperty = 30003;
constexpr int NameProperty = 30005;
constexpr int ButtonControl = 50000;
constexpr int TextControl = 50020;

// How long one step, and reading the whole tree, may take before the probe
// fails: long enough for a loaded 2-core machine.
constexpr DWORD StepTimeoutMs = 120000;
constexpr DWORD TreeTimeoutMs = 120000;

// Holds one reference to a COM object and gives it back at the end.
template <typename T> class Ref
{
public:
    Ref() = default;
    explicit Ref(T *object) : pointer(object) {}
    Ref(const Ref &other) : pointer(other.pointer)
    {
        if (pointer)
            pointer->AddRef();
    }
    Ref &operator=(Ref other)
    {
        std::swap(pointer, other.pointer);
        return *this;
    }
    ~Ref()
    {
        if (pointer)
            pointer->Release();
    }
    T *operator->() const { return pointer; }
    T *get() const { return pointer; }
    T **out() { return &pointer; }

private:
    T *pointer = nullptr;
};

std::string utf8(const std::wstring &text)
{
    if (text.empty())
        return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size,
                        nullptr, nullptr);
    return out;
}

void say(const std::wstring &line)
{
    const std::string text = utf8(line) + "\n";
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

[[noreturn]] void fail(const std::wstring &why)
{
    const std::string text = "FAIL: " + utf8(why) + "\n";
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
    std::exit(1);
}

std::wstring hex(HRESULT result)
{
    wchar_t text[16];
    std::swprintf(text, 16, L"0x%08lx", static_cast<unsigned long>(result));
    return text;
}

struct Box
{
    double left = 0, top = 0, width = 0, height = 0;

    POINT centre() const
    {
        return {static_cast<LONG>(left + width / 2), static_cast<LONG>(top + height / 2)};
    }
    bool inside(const Box &outer) const
    {
        return left >= outer.left && top >= outer.top && left + width <= outer.left + outer.width &&
               top + height <= outer.top + outer.height;
    }
    std::wstring text() const
    {
        wchar_t out[64];
        std::swprintf(out, 64, L"%.0f,%.0f %.0fx%.0f", left, top, width, height);
        return out;
    }
};

struct Element
{
    Ref<IUIAutomationElement> node;
    std::wstring name;
    int type = 0;
    Box box;
};

std::optional<std::wstring> nameOf(IUIAutomationElement *node)
{
    VARIANT value;
    VariantInit(&value);
    if (FAILED(node->GetCurrentPropertyValueEx(NameProperty, FALSE, &value)))
        return std::nullopt;
    std::wstring name;
    if (value.vt == VT_BSTR && value.bstrVal)
        name.assign(value.bstrVal, SysStringLen(value.bstrVal));
    VariantClear(&value);
    return name;
}

int typeOf(IUIAutomationElement *node)
{
    VARIANT value;
    VariantInit(&value);
    int type = 0;
    if (SUCCEEDED(node->GetCurrentPropertyValueEx(ControlTypeProperty, FALSE, &value)) &&
        value.vt == VT_I4)
        type = value.lVal;
    VariantClear(&value);
    return type;
}

Box boxOf(IUIAutomationElement *node)
{
    VARIANT value;
    VariantInit(&value);
    Box box;
    if (SUCCEEDED(node->GetCurrentPropertyValueEx(BoundingRectangleProperty, FALSE, &value)) &&
        value.vt == (VT_ARRAY | VT_R8) && value.parray &&
        value.parray->rgsabound[0].cElements == 4) {
        double *numbers = nullptr;
        if (SUCCEEDED(SafeArrayAccessData(value.parray, reinterpret_cast<void **>(&numbers)))) {
            box = {numbers[0], numbers[1], numbers[2], numbers[3]};
            SafeArrayUnaccessData(value.parray);
        }
    }
    VariantClear(&value);
    return box;
}

std::wstring typeName(int type)
{
    switch (type) {
    case ButtonControl:
        return L"Button";
    case TextControl:
        return L"Text";
    case 50006:
        return L"Image";
    case 50025:
        return L"Custom";
    case 50026:
        return L"Group";
    case 50032:
        return L"Window";
    case 50033:
        return L"Pane";
    default:
        return L"type " + std::to_wstring(type);
    }
}

std::vector<Element> descendants(IUIAutomation *automation, IUIAutomationElement *window)
{
    Ref<IUIAutomationCondition> all;
    HRESULT result = automation->CreateTrueCondition(all.out());
    if (FAILED(result))
        fail(L"CreateTrueCondition: " + hex(result));
    Ref<IUIAutomationElementArray> found;
    result = window->FindAll(TreeScopeDescendants, all.get(), found.out());
    if (FAILED(result) || !found.get())
        fail(L"FindAll over the window's descendants: " + hex(result));
    int length = 0;
    found->get_Length(&length);
    std::vector<Element> elements;
    for (int index = 0; index < length; ++index) {
        Element element;
        if (FAILED(found->GetElement(index, element.node.out())) || !element.node.get())
            continue;
        element.name = nameOf(element.node.get()).value_or(L"");
        element.type = typeOf(element.node.get());
        element.box = boxOf(element.node.get());
        elements.push_back(element);
    }
    return elements;
}

// What a pupil hears for each key and button, word for word.
std::vector<std::wstring> expectedButtons()
{
    const std::pair<const wchar_t *, const wchar_t *> halves[] = {{L"числитель", L"числителя"},
                                                                  {L"знаменатель", L"знаменателя"}};
    std::vector<std::wstring> names;
    for (const auto &[half, ofHalf] : halves) {
        for (int digit = 0; digit <= 9; ++digit)
            names.push_back(std::to_wstring(digit) + L", " + half);
        names.push_back(std::wstring(L"стереть ") + half);
        names.push_back(std::wstring(L"проверка ") + ofHalf);
    }
    names.insert(names.end(),
                 {L"Далее: следующее задание", L"Сброс: обнулить счётчики и дать новое задание",
                  L"Закрыть программу"});
    std::sort(names.begin(), names.end());
    return names;
}

// The texts of a fresh window: '#' stands for the task's number, which
// differs from run to run.
const std::vector<std::wstring> ExpectedTexts{
    L"числитель первой дроби: #",
    L"знаменатель первой дроби: #",
    L"числитель второй дроби: #",
    L"знаменатель второй дроби: #",
    L"умножить:  . ",
    L"равно:  = ",
    L"числитель ответа",
    L"знаменатель ответа",
    L"задания",
    L"задания: 1",
    L"ошибки",
    L"ошибки: 0",
    L"числитель",
    L"знаменатель",
};

// The texts that are empty in a fresh window, named by their spoken words
// alone.
const std::vector<std::wstring> BlankTexts{L"числитель ответа", L"знаменатель ответа", L"числитель",
                                           L"знаменатель"};

// The number after PREFIX in NAME when NAME is PREFIX and digits.
std::optional<int> numberAfter(const std::wstring &name, const std::wstring &prefix)
{
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0 ||
        name.size() > prefix.size() + 3)
        return std::nullopt;
    int number = 0;
    for (std::size_t index = prefix.size(); index < name.size(); ++index) {
        if (name[index] < L'0' || name[index] > L'9')
            return std::nullopt;
        number = number * 10 + (name[index] - L'0');
    }
    return number;
}

bool matches(const std::wstring &name, const std::wstring &pattern)
{
    const std::size_t hash = pattern.find(L'#');
    if (hash == std::wstring::npos)
        return name == pattern;
    return numberAfter(name, pattern.substr(0, hash)).has_value();
}

HWND waitForWindow()
{
    const ULONGLONG deadline = GetTickCount64() + TreeTimeoutMs;
    while (GetTickCount64() < deadline) {
        HWND window = FindWindowW(nullptr, L"Тамвира");
        if (window && IsWindowVisible(window))
            return window;
        Sleep(100);
    }
    fail(L"no visible window titled \"Тамвира\"");
}

// Clicks as a pupil's mouse does, at the centre of what UI Automation says
// the control covers.
void clickAt(const Box &box, const std::wstring &name)
{
    const POINT centre = box.centre();
    SetCursorPos(centre.x, centre.y);
    Sleep(50);
    INPUT press{};
    press.type = INPUT_MOUSE;
    press.mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    INPUT release = press;
    release.mi.dwFlags = MOUSEEVENTF_LEFTUP;
    INPUT clicks[] = {press, release};
    if (SendInput(2, clicks, sizeof(INPUT)) != 2)
        fail(L"SendInput refused the click on \"" + name + L"\"");
}

// Reads ELEMENT's name until it is WANTED; fails when it settles on
// something else.
void waitForName(const Element &element, const std::wstring &wanted, const std::wstring &after)
{
    const ULONGLONG deadline = GetTickCount64() + StepTimeoutMs;
    std::wstring last;
    while (GetTickCount64() < deadline) {
        last = nameOf(element.node.get()).value_or(L"(unreadable)");
        if (last == wanted)
            return;
        Sleep(50);
    }
    fail(L"after " + after + L" the text reads \"" + last + L"\", not \"" + wanted + L"\"");
}

class Reader
{
public:
    Reader(IUIAutomation *automation, HWND handle) : automation(automation)
    {
        const HRESULT result = automation->ElementFromHandle(handle, window.out());
        if (FAILED(result) || !window.get())
            fail(L"ElementFromHandle: " + hex(result));
        windowBox = boxOf(window.get());
        say(L"window \"" + nameOf(window.get()).value_or(L"") + L"\" at " + windowBox.text());
    }

    // Reads the tree until it holds BUTTONS buttons: the program may still
    // be building its window when it first shows.
    void read(std::size_t buttons)
    {
        const std::size_t wanted = buttons;
        const ULONGLONG deadline = GetTickCount64() + TreeTimeoutMs;
        for (;;) {
            elements = descendants(automation, window.get());
            if (buttonNames().size() >= wanted || GetTickCount64() > deadline)
                break;
            Sleep(500);
        }
        for (const Element &element : elements)
            say(typeName(element.type) + L"\t\"" + element.name + L"\"\t" + element.box.text());
    }

    void checkButtons() const
    {
        const std::vector<std::wstring> wanted = expectedButtons();
        const std::vector<std::wstring> found = buttonNames();
        std::wstring missing, extra;
        for (const std::wstring &name : wanted)
            if (!std::binary_search(found.begin(), found.end(), name))
                missing += L" \"" + name + L"\"";
        for (const std::wstring &name : found)
            if (!std::binary_search(wanted.begin(), wanted.end(), name))
                extra += L" \"" + name + L"\"";
        if (found != wanted)
            fail(L"buttons: " + std::to_wstring(found.size()) + L" found, " +
                 std::to_wstring(wanted.size()) + L" expected; missing:" + missing +
                 L"; unexpected:" + extra);
        say(L"all " + std::to_wstring(found.size()) + L" buttons found by their spoken names");
    }

    void checkTexts() const
    {
        std::vector<bool> used(elements.size(), false);
        for (const std::wstring &pattern : ExpectedTexts) {
            std::size_t hits = 0;
            for (std::size_t index = 0; index < elements.size(); ++index) {
                if (elements[index].type == TextControl && !used[index] &&
                    matches(elements[index].name, pattern) && hits++ == 0)
                    used[index] = true;
            }
            if (hits != 1)
                fail(L"text \"" + pattern + L"\": found " + std::to_wstring(hits) +
                     L" times, expected once");
        }
        for (std::size_t index = 0; index < elements.size(); ++index)
            if (elements[index].type == TextControl && !used[index])
                fail(L"unexpected text \"" + elements[index].name + L"\"");
        say(L"all " + std::to_wstring(ExpectedTexts.size()) +
            L" texts found by their spoken names");
    }

    // An empty label (the answer and the verdicts before anything is typed
    // or checked) has shrunk to nothing: its rectangle is empty, and is
    // checked again once it shows something.
    void checkBoxes() const
    {
        for (const Element &element : elements) {
            const bool blank =
                std::find(BlankTexts.begin(), BlankTexts.end(), element.name) != BlankTexts.end();
            if (!(blank && element.type == TextControl && element.box.width <= 0))
                checkBox(element.node.get(),
                         typeName(element.type) + L" \"" + element.name + L"\"");
        }
        say(L"every element's rectangle lies inside the window");
    }

    void checkBox(IUIAutomationElement *node, const std::wstring &what) const
    {
        const Box box = boxOf(node);
        if (!box.inside(windowBox) || box.width <= 0 || box.height <= 0)
            fail(what + L" at " + box.text() + L", not inside the window at " + windowBox.text());
    }

    const std::vector<Element> &all() const { return elements; }

    const Element &find(int type, const std::wstring &name) const
    {
        for (const Element &element : elements)
            if (element.type == type && element.name == name)
                return element;
        fail(typeName(type) + L" \"" + name + L"\" not found");
    }

    int number(const std::wstring &prefix) const
    {
        for (const Element &element : elements)
            if (element.type == TextControl)
                if (const std::optional<int> value = numberAfter(element.name, prefix + L": "))
                    return *value;
        fail(L"no number in the text \"" + prefix + L": …\"");
    }

private:
    std::vector<std::wstring> buttonNames() const
    {
        std::vector<std::wstring> names;
        for (const Element &element : elements)
            if (element.type == ButtonControl)
                names.push_back(element.name);
        std::sort(names.begin(), names.end());
        return names;
    }

    IUIAutomation *automation;
    Ref<IUIAutomationElement> window;
    Box windowBox;
    std::vector<Element> elements;
};

// Types PRODUCT on the keypad of HALF key by key, waiting to hear each digit
// arrive, checks it and waits for the verdict "верно".
void typeAndCheck(const Reader &reader, const std::wstring &half, const std::wstring &ofHalf,
                  int product)
{
    const Element &answer = reader.find(TextControl, half + L" ответа");
    const Element &verdict = reader.find(TextControl, half);
    const std::wstring digits = std::to_wstring(product);
    for (std::size_t typed = 1; typed <= digits.size(); ++typed) {
        const std::wstring key = std::wstring(1, digits[typed - 1]) + L", " + half;
        clickAt(reader.find(ButtonControl, key).box, key);
        waitForName(answer, half + L" ответа: " + digits.substr(0, typed),
                    L"a click on \"" + key + L"\"");
    }
    const std::wstring check = L"проверка " + ofHalf;
    clickAt(reader.find(ButtonControl, check).box, check);
    waitForName(verdict, half + L": верно", L"checking " + digits);
    reader.checkBox(answer.node.get(), L"the answer \"" + digits + L"\"");
    reader.checkBox(verdict.node.get(), L"the verdict \"верно\"");
    say(L"typed " + digits + L" at the keys' rectangles, checked it and read \"" + half +
        L": верно\"");
}

// The program's other visible top-level window, once it has one.
HWND waitForBox(HWND main)
{
    struct Search
    {
        HWND main;
        DWORD process;
        HWND found;
    } search{main, 0, nullptr};
    GetWindowThreadProcessId(main, &search.process);
    const ULONGLONG deadline = GetTickCount64() + StepTimeoutMs;
    while (!search.found && GetTickCount64() < deadline) {
        Sleep(100);
        EnumWindows(
            [](HWND window, LPARAM data) -> BOOL {
                auto &search = *reinterpret_cast<Search *>(data);
                DWORD process = 0;
                GetWindowThreadProcessId(window, &process);
                if (window == search.main || process != search.process || !IsWindowVisible(window))
                    return TRUE;
                search.found = window;
                return FALSE;
            },
            reinterpret_cast<LPARAM>(&search));
    }
    if (!search.found)
        fail(L"no message box opened after checking an empty denominator");
    return search.found;
}

// Clears the denominator and checks it empty: the message box that opens
// must say "Не записан знаменатель" and have one button, which closes it.
void emptyDenominator(IUIAutomation *automation, const Reader &reader, HWND main)
{
    const std::wstring clear = L"стереть знаменатель";
    clickAt(reader.find(ButtonControl, clear).box, clear);
    waitForName(reader.find(TextControl, L"знаменатель ответа"), L"знаменатель ответа",
                L"a click on \"" + clear + L"\"");
    const std::wstring check = L"проверка знаменателя";
    clickAt(reader.find(ButtonControl, check).box, check);
    const HWND handle = waitForBox(main);
    Box okBox;
    {
        Reader box(automation, handle);
        box.read(1);
        box.find(TextControl, L"Не записан знаменатель");
        std::vector<const Element *> buttons;
        for (const Element &element : box.all())
            if (element.type == ButtonControl)
                buttons.push_back(&element);
        if (buttons.size() != 1)
            fail(L"the message box has " + std::to_wstring(buttons.size()) + L" buttons, not one");
        box.checkBoxes();
        okBox = buttons.front()->box;
        say(L"message box read: \"Не записан знаменатель\", its button \"" + buttons.front()->name +
            L"\"");
    }
    clickAt(okBox, L"the message box's button");
    const ULONGLONG deadline = GetTickCount64() + StepTimeoutMs;
    while (IsWindow(handle) && IsWindowVisible(handle) && GetTickCount64() < deadline)
        Sleep(100);
    if (IsWindow(handle) && IsWindowVisible(handle))
        fail(L"the message box stayed open after a click on its button");
}

} // namespace

int main()
{
    SetProcessDPIAware();
    HRESULT result = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    if (FAILED(result))
        fail(L"CoInitializeEx: " + hex(result));
    IUIAutomation *created = nullptr;
    result = CoCreateInstance(CLSID_CUIAutomation, nullptr, CLSCTX_INPROC_SERVER, IID_IUIAutomation,
                              reinterpret_cast<void **>(&created));
    if (FAILED(result) || !created)
        fail(L"CoCreateInstance(CUIAutomation): " + hex(result));
    const Ref<IUIAutomation> automation(created);
    const HWND handle = waitForWindow();
    const std::wstring close = L"Закрыть программу";
    Box closeBox;
    {
        Reader reader(automation.get(), handle);
        reader.read(expectedButtons().size());
        reader.checkButtons();
        reader.checkTexts();
        reader.checkBoxes();

        const int ch1 = reader.number(L"числитель первой дроби");
        const int zn1 = reader.number(L"знаменатель первой дроби");
        const int ch2 = reader.number(L"числитель второй дроби");
        const int zn2 = reader.number(L"знаменатель второй дроби");
        say(L"task read: " + std::to_wstring(ch1) + L"/" + std::to_wstring(zn1) + L" · " +
            std::to_wstring(ch2) + L"/" + std::to_wstring(zn2));
        typeAndCheck(reader, L"числитель", L"числителя", ch1 * ch2);
        typeAndCheck(reader, L"знаменатель", L"знаменателя", zn1 * zn2);
        waitForName(reader.find(TextControl, L"ошибки: 0"), L"ошибки: 0", L"two correct answers");
        emptyDenominator(automation.get(), reader, handle);
        closeBox = reader.find(ButtonControl, close).box;
    }
    // The program's elements are let go before it ends.
    clickAt(closeBox, close);
    const ULONGLONG deadline = GetTickCount64() + StepTimeoutMs;
    while (IsWindow(handle) && GetTickCount64() < deadline)
        Sleep(100);
    if (IsWindow(handle))
        fail(L"the window is still there after a click on \"" + close + L"\"");
    say(L"the window closed after a click on \"Закрыть программу\"");
    CoUninitialize();
    return 0;
}
