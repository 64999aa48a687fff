// Resources are tables linked into the program, looked up by id; there are no resource
// files, language variants or resource handles to load them from.
#include "framework/resources.h"

#include <algorithm>

#include "framework/qt/core/runtime.h"
#include "framework/testing/hooks.h"

namespace {

// Linear search: the first record with the id wins. The pointer leads into the table itself, so it
// lasts no longer than the table.
template <class Table>
auto FindById(const Table& table, UINT nID) -> decltype(&table[0]) {
    auto it = std::find_if(table.begin(), table.end(), [nID](const auto& r) { return r.nID == nID; });
    return it == table.end() ? nullptr : &*it;
}

}  // namespace

namespace fw {
const MenuResource* FindMenu(UINT nID) { return FindById(AfxGetResourceBundle().menus, nID); }
const ToolBarResource* FindToolBar(UINT nID) { return FindById(AfxGetResourceBundle().toolbars, nID); }
const AcceleratorTableResource* FindAccelerators(UINT nID) {
    return FindById(AfxGetResourceBundle().accelerators, nID);
}
const IconResource* FindIcon(UINT nID) { return FindById(AfxGetResourceBundle().icons, nID); }
const DialogTemplateResource* FindDialog(UINT nID) { return FindById(AfxGetResourceBundle().dialogs, nID); }
}  // namespace fw

namespace fw {
// Fields count from zero: in "A\nB\n\nD", index 1 cuts off "A\n" and gives "B", and index 3 gives
// "D", as the last field needs no newline. Index 2 is blank and index 4 is past the end, and both
// come back empty.
std::string_view StringField(std::string_view text, int index) {
    for (int field = 0; field < index; ++field) {
        const auto newline = text.find('\n');
        if (newline == std::string_view::npos) return {};
        text.remove_prefix(newline + 1);
    }
    return text.substr(0, text.find('\n'));
}
}  // namespace fw

// On failure text is left as it was, so callers set it beforehand. The hook check needs a running
// runtime: GetRuntime aborts without one.
bool AfxLoadString(UINT nID, const char*& text) {
    if (const fw::testing::Hooks* hooks = fw::TestHooks(); hooks && hooks->hiddenStrings.count(nID)) return false;
    const StringResource* found = FindById(AfxGetResourceBundle().strings, nID);
    if (!found) return false;
    text = found->text;
    return true;
}
