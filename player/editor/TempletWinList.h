#pragma once

#include "TempletElementUidChange.h"
#include "runtime/IElement.h"

#include <string>

class ActContent;

// Visits the windows of a program written as a template, turning each one over: a
// window that is no template window yet becomes one (fresh uid, the given template
// name, the old uid and name kept in orbUid and orbName, fresh material uids); a
// template window gets its kept name, uid and material uids back.
class TempletWinList : public IElement<ActContent> {
public:
    explicit TempletWinList(std::string templetName) : templetName_(std::move(templetName)) {}
    bool visit(ActContent* window) override;

private:
    std::string templetName_;
    TempletElementUidChange elements_;
};
