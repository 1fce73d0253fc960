#pragma once

#include "Classes/UI/More/MyList/Model/CheckMyListModel.hpp"
#include "Classes/UI/More/MyList/Model/MyListByProgramModel.hpp"
#include "Classes/UI/More/MyList/Model/MyListModel.hpp"
#include "ScreenKit/Base/BaseView.hpp"

namespace orvo {

// What the my-list presenter reports besides the loading steps and failures of BaseView. A
// conformer with nothing to do for a report leaves it empty.
class MyListView : public virtual BaseView {
public:
    // A page of bookmarked programmes with status code 0 (the plain, sorted and latest lists alike).
    virtual void showBookmark(const MyListModel& model) { (void)model; }
    // A programme's bookmarked items with status code 0; already stored under "myListByProgram".
    virtual void showBookmarkByProgram(const MyListByProgramModel& model) { (void)model; }
    // An add (`isRemoved` false) or a remove (true) answered with status code 0.
    virtual void bookmarkChanged(bool isRemoved, const MyListModel& model) {
        (void)isRemoved;
        (void)model;
    }
    // The bookmark check of one item answered with status code 0.
    virtual void showBookmarkCheck(const CheckMyListModel& model) { (void)model; }
    // A refused answer (before its message) or one that did not decode (after "Internal Error").
    virtual void bookmarkFailed() {}
};

} // namespace orvo
