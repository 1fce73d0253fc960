/*
 * Turns the data source's objects into sections and answers the collection view from them. Both
 * update paths fetch the objects, drop nulls and repeats, match the rest with controllers in
 * sectionsFor, and let apply swap in the new state, inside the updater's callback when there is a
 * view. objects_, controllers_ and sectionOf_ describe the same sections and are replaced
 * together, so section i is objects_[i] and controllers_[i]. The view's questions and events find
 * their controller by section number; section controllers reach the view through the context
 * methods, which find the section in sectionOf_.
 */
#include "kits/listdiff/ListAdapter.hpp"

#include <optional>

namespace kits::listdiff {
namespace {

using platform::CGSize;
using platform::IndexPath;
using platform::UICollectionViewFlowLayout;

// Numbers `identifier` in `index`: true when it is new there.
bool addNew(IdentifierIndex& index, DiffIdentifier identifier) {
    // add returns a number for old and new identifiers alike, so growth of the index is what shows
    // a new one. The hash is taken before the identifier is moved from.
    const std::size_t before = index.size();
    const std::uint64_t hash = IdentifierIndex::hashOf(identifier);
    index.add(std::move(identifier), hash);
    return index.size() > before;
}

// A view handed to another adapter since (a reused cell of an outer list) is no longer this
// adapter's to update: its counts come from the other adapter's objects. Such an adapter lets the
// view go and updates only its objects; the next setCollectionView shows them again.
bool drives(const platform::UICollectionView* view, const ListAdapter& adapter) {
    // The cast gives the base class address that the view stores, so both sides compare as the
    // same pointer type.
    return view && view->dataSource() == static_cast<const platform::UICollectionViewDataSource*>(&adapter);
}

} // namespace

// Without an updater the adapter makes its own. One passed in may be shared, and its batch history
// is then shared too.
ListAdapter::ListAdapter(std::shared_ptr<ListAdapterUpdater> updater,
                         platform::UIViewController* viewController)
    : updater_(updater ? std::move(updater) : std::make_shared<ListAdapterUpdater>()),
      viewController_(viewController) {}

// Section controllers are shared and may outlive the adapter, while context_ is a plain pointer to
// it. Clearing it makes them report section -1 and no view controller from then on.
ListAdapter::~ListAdapter() {
    for (const auto& controller : controllers_)
        controller->context_ = nullptr;
}

void ListAdapter::setCollectionView(platform::UICollectionView* collectionView) {
    // Setting the same view again does nothing only while this adapter still drives it; a view
    // that another adapter took over in the meantime is attached and reloaded again.
    if (collectionView_.get() == collectionView && (!collectionView || drives(collectionView, *this)))
        return;
    // Registrations belong to one view, so the next view has to get its nibs registered afresh.
    registeredNibs_.clear();
    collectionView_ = collectionView;
    if (!collectionView)
        return;
    // The data source has to be set before reloadData, which drops a view that does not name this
    // adapter as its data source.
    collectionView->setDataSource(this);
    collectionView->setDelegate(this);
    reloadData();
}

void ListAdapter::setDataSource(ListAdapterDataSource* dataSource) {
    dataSource_ = dataSource;
    // With a null data source this empties the list, since reloadData then works from no objects.
    reloadData();
}

// The list keeps the first object of an identifier; later ones would be two sections with one
// identity.
ListDiffableList ListAdapter::withoutDuplicateIdentifiers(ListDiffableList objects) {
    // The index serves here only to spot repeats. sectionsFor resets it for the shown objects, so
    // the two uses must follow one another and never overlap.
    identifiers_.reset(objects.size());
    ListDiffableList kept;
    kept.reserve(objects.size());
    for (auto& object : objects) {
        // Null objects are dropped here as well, which lets the later steps dereference every
        // object. For A, null, B, A the list kept is A, B.
        if (object && addNew(identifiers_, object->diffIdentifier()))
            kept.push_back(std::move(object));
    }
    return kept;
}

// A section whose identifier is shown keeps its controller. The shown identifiers are all
// different, so that each one's number in the index is its section. The data source is asked for
// the other controllers only once the index has been read.
std::vector<ListAdapter::Section> ListAdapter::sectionsFor(const ListDiffableList& objects) {
    // With A, B, C shown they get the numbers 0, 1, 2. For a new list C, D, the look-up gives C
    // controller 2 and from = 2, while D is not found, keeps from = -1 and gets its controller
    // from the data source below.
    identifiers_.reset(objects_.size());
    for (const auto& object : objects_)
        addNew(identifiers_, object->diffIdentifier());
    std::vector<Section> sections;
    sections.reserve(objects.size());
    for (const auto& object : objects) {
        Section& section = sections.emplace_back(Section{object, nullptr});
        if (const std::optional<int> from = identifiers_.find(object->diffIdentifier())) {
            section.controller = controllers_[static_cast<std::size_t>(*from)];
            section.from = *from;
        }
    }
    for (Section& section : sections)
        if (ListAdapterDataSource* source = dataSource_.get(); !section.controller && source)
            section.controller = source->sectionControllerFor(*this, section.object);
    // An object without a controller gets no section, whether the data source returned null or is
    // gone. The result can therefore be shorter than `objects`, and callers must take the shown
    // objects from the sections.
    std::erase_if(sections, [](const Section& section) { return !section.controller; });
    return sections;
}

// Makes `sections` the shown state. Each `from` is a position in the current objects_ and
// controllers_, so these must not have changed since sectionsFor built the sections.
void ListAdapter::apply(std::vector<Section> sections) {
    // What each section's controller showed before (nullptr: a new controller).
    std::vector<const ListDiffable*> previousObject(sections.size(), nullptr);
    // Marks by old section which controllers live on: with three shown and only from = 2 in the
    // new list, controllers 0 and 1 are detached below.
    std::vector<bool> staying(controllers_.size(), false);
    for (std::size_t i = 0; i < sections.size(); ++i) {
        if (const int from = sections[i].from; from >= 0) {
            staying[static_cast<std::size_t>(from)] = true;
            previousObject[i] = objects_[static_cast<std::size_t>(from)].get();
        }
    }
    // Detaching comes before attaching, so a controller that the data source hands out again for a
    // new object still ends up with its context set.
    for (std::size_t i = 0; i < controllers_.size(); ++i)
        if (!staying[i])
            controllers_[i]->context_ = nullptr;

    objects_.clear();
    controllers_.clear();
    sectionOf_.clear();
    // The size of controllers_ before the push is the new section's number, so the map entry has
    // to be written before the controller is appended.
    for (Section& section : sections) {
        section.controller->context_ = this;
        sectionOf_[section.controller.get()] = static_cast<int>(controllers_.size());
        objects_.push_back(section.object);
        controllers_.push_back(section.controller);
    }
    // Runs only when all sections are in place, so a controller that asks for its section or
    // context here gets the new answer. A kept controller showing the very same object is not
    // told; a new one always is, as its previous object is nullptr. Only addresses are compared,
    // because the old object may already be gone. It was alive beside the new ones, so an equal
    // address means the same object.
    for (std::size_t i = 0; i < controllers_.size(); ++i)
        if (previousObject[i] != objects_[i].get())
            controllers_[i]->didUpdateToObject(objects_[i]);
}

// Works in a fixed order: fetch and filter the objects, build the sections, check the view, then
// diff and apply. `animated` has no effect here. The completion runs before this method returns.
void ListAdapter::performUpdates(bool animated, std::function<void(bool)> completion) {
    (void)animated;
    ListAdapterDataSource* source = dataSource_.get();
    // Without a data source the shown sections stay as they are, unlike in reloadData, which
    // empties them.
    if (!source) {
        if (completion)
            completion(false);
        return;
    }
    ListDiffableList newObjects = withoutDuplicateIdentifiers(source->objects(*this));
    std::vector<Section> sections = sectionsFor(newObjects);
    // The diff must see exactly the objects that get a section; newObjects may hold some that were
    // left out for want of a controller. The list is built separately because the sections are
    // moved away inside the callback.
    ListDiffableList shown;
    for (const Section& section : sections)
        shown.push_back(section.object);
    // Checked after the data source has been called, so a view it handed to another adapter
    // meanwhile is noticed.
    if (!drives(collectionView_.get(), *this))
        collectionView_ = nullptr;
    platform::UICollectionView* view = collectionView_.get();
    if (!view) {
        // Without a view there is nothing to diff for, but controllers are still kept, detached
        // and told of their objects as in a batch.
        apply(std::move(sections));
        if (completion)
            completion(false);
        return;
    }
    // objects_ goes in by reference and apply replaces its contents, so it is the old list only
    // until the callback runs. The callback moves the sections out and can therefore run only
    // once.
    updater_->performUpdates(*view, objects_, shown, [&] { apply(std::move(sections)); });
    // True means that the updater was run on a view, even when the two lists turned out equal.
    if (completion)
        completion(true);
}

// Unlike performUpdates this keeps no controller: the data source is asked for a new one for every
// object, and each is told its object in apply.
void ListAdapter::reloadData(std::function<void(bool)> completion) {
    ListAdapterDataSource* source = dataSource_.get();
    // The objects are fetched while the old sections are still in place, so the data source can
    // still look at them through the adapter.
    ListDiffableList newObjects =
        source ? withoutDuplicateIdentifiers(source->objects(*this)) : ListDiffableList{};
    for (const auto& controller : controllers_)
        controller->context_ = nullptr;
    // Emptying the shown state before sectionsFor is what prevents any match: the index is then
    // empty and every `from` stays -1. While the data source makes the controllers, the adapter
    // holds no sections.
    objects_.clear();
    controllers_.clear();
    sectionOf_.clear();
    std::vector<Section> sections = sectionsFor(newObjects);
    // From here on it is the same choice as in performUpdates: a view that has gone to another
    // adapter is let go, and the state is applied without it.
    if (!drives(collectionView_.get(), *this))
        collectionView_ = nullptr;
    platform::UICollectionView* view = collectionView_.get();
    if (view)
        updater_->reloadData(*view, [&] { apply(std::move(sections)); });
    else
        apply(std::move(sections));
    if (completion)
        completion(view != nullptr);
}

// The range check serves the data source and delegate methods below, which pass on the view's
// section numbers unchecked and handle nullptr themselves.
ListSectionController* ListAdapter::sectionControllerForSection(int section) const {
    if (section < 0 || section >= static_cast<int>(controllers_.size()))
        return nullptr;
    return controllers_[static_cast<std::size_t>(section)].get();
}

// ListCollectionContext

CGSize ListAdapter::containerSize() const {
    platform::UICollectionView* view = collectionView_.get();
    return view ? view->bounds().size : CGSize{};
}

std::shared_ptr<platform::UICollectionViewCell>
ListAdapter::dequeueReusableCellFromNib(const std::string& nibName, const ListSectionController& controller,
                                        int index) {
    platform::UICollectionView* view = collectionView_.get();
    // A controller outside the list has section -1, for which no index path can be formed, so it
    // gets nullptr as it does without a view.
    const int section = sectionForSectionController(controller);
    if (!view || section < 0)
        return nullptr;
    // insert reports true only for a pair not yet in the set, so a nib is registered once per
    // view, and always before the first dequeue that needs it.
    if (registeredNibs_.insert({"", nibName}).second)
        view->registerNib(platform::UINib(nibName), nibName);
    return view->dequeueReusableCell(nibName, IndexPath::forItem(index, section));
}

std::shared_ptr<platform::UICollectionReusableView>
ListAdapter::dequeueReusableSupplementaryViewFromNib(const std::string& kind, const std::string& nibName,
                                                     const ListSectionController& controller, int index) {
    platform::UICollectionView* view = collectionView_.get();
    const int section = sectionForSectionController(controller);
    if (!view || section < 0)
        return nullptr;
    // The kind is part of the key, so one nib used for both headers and footers is registered once
    // for each.
    if (registeredNibs_.insert({kind, nibName}).second)
        view->registerSupplementaryNib(platform::UINib(nibName), kind, nibName);
    return view->dequeueReusableSupplementaryView(kind, nibName, IndexPath::forItem(index, section));
}

platform::UICollectionViewCell* ListAdapter::cellForItem(int index,
                                                         const ListSectionController& controller) const {
    platform::UICollectionView* view = collectionView_.get();
    const int section = sectionForSectionController(controller);
    if (!view || section < 0)
        return nullptr;
    return view->cellForItem(IndexPath::forItem(index, section));
}

// Looks the controller up by its address in the map that apply fills, which saves a search through
// controllers_. An unknown controller gives -1, which the context methods treat like a missing
// view.
int ListAdapter::sectionForSectionController(const ListSectionController& controller) const {
    auto it = sectionOf_.find(&controller);
    return it == sectionOf_.end() ? -1 : it->second;
}

void ListAdapter::scrollToSectionController(const ListSectionController& controller, int index,
                                            unsigned scrollPosition, bool animated) {
    platform::UICollectionView* view = collectionView_.get();
    const int section = sectionForSectionController(controller);
    // A request from a controller outside the list, or without a view, is dropped silently.
    if (view && section >= 0)
        view->scrollToItem(IndexPath::forItem(index, section), scrollPosition, animated);
}

// UICollectionViewDataSource

int ListAdapter::numberOfSections(platform::UICollectionView& collectionView) {
    (void)collectionView;
    // The count changes at the moment apply runs, which is why the updater must call it inside the
    // batch, before the view counts again.
    return static_cast<int>(controllers_.size());
}

int ListAdapter::numberOfItems(platform::UICollectionView& collectionView, int section) {
    (void)collectionView;
    ListSectionController* controller = sectionControllerForSection(section);
    // A section number out of range has no items, so the view is not led to ask for its cells.
    return controller ? controller->numberOfItems() : 0;
}

std::shared_ptr<platform::UICollectionViewCell>
ListAdapter::cellForItem(platform::UICollectionView& collectionView, IndexPath indexPath) {
    (void)collectionView;
    ListSectionController* controller = sectionControllerForSection(indexPath.section);
    return controller ? controller->cellForItem(indexPath.item) : nullptr;
}

std::shared_ptr<platform::UICollectionReusableView>
ListAdapter::viewForSupplementaryElement(platform::UICollectionView& collectionView, const std::string& kind,
                                         IndexPath indexPath) {
    (void)collectionView;
    ListSectionController* controller = sectionControllerForSection(indexPath.section);
    // The source is held weakly, so there may be none even for a valid section; the answer is then
    // nullptr. The kind is passed on without a check against supportedElementKinds.
    ListSupplementaryViewSource* source = controller ? controller->supplementaryViewSource.get() : nullptr;
    return source ? source->viewForSupplementaryElement(kind, indexPath.item) : nullptr;
}

// Delegate

void ListAdapter::didSelectItem(platform::UICollectionView& collectionView, IndexPath indexPath) {
    // The section controller hears of the event first, then the outside delegate, which gets the
    // same index path even when no controller was found. The three event methods below keep this
    // order.
    if (ListSectionController* controller = sectionControllerForSection(indexPath.section))
        controller->didSelectItem(indexPath.item);
    if (auto* other = collectionViewDelegate.get())
        other->didSelectItem(collectionView, indexPath);
}

void ListAdapter::didDeselectItem(platform::UICollectionView& collectionView, IndexPath indexPath) {
    if (ListSectionController* controller = sectionControllerForSection(indexPath.section))
        controller->didDeselectItem(indexPath.item);
    if (auto* other = collectionViewDelegate.get())
        other->didDeselectItem(collectionView, indexPath);
}

void ListAdapter::willDisplayCell(platform::UICollectionView& collectionView,
                                  platform::UICollectionViewCell& cell, IndexPath indexPath) {
    if (ListSectionController* controller = sectionControllerForSection(indexPath.section))
        controller->willDisplayCell(cell, indexPath.item);
    if (auto* other = collectionViewDelegate.get())
        other->willDisplayCell(collectionView, cell, indexPath);
}

void ListAdapter::didEndDisplayingCell(platform::UICollectionView& collectionView,
                                       platform::UICollectionViewCell& cell, IndexPath indexPath) {
    // The section number is resolved in the list as it stands at this call, not as it was when the
    // cell appeared.
    if (ListSectionController* controller = sectionControllerForSection(indexPath.section))
        controller->didEndDisplayingCell(cell, indexPath.item);
    if (auto* other = collectionViewDelegate.get())
        other->didEndDisplayingCell(collectionView, cell, indexPath);
}

std::optional<CGSize> ListAdapter::sizeForItem(platform::UICollectionView& cv, IndexPath indexPath) {
    (void)cv;
    ListSectionController* controller = sectionControllerForSection(indexPath.section);
    // An unknown section gives no value rather than a size; the inset and spacing methods below do
    // the same.
    return controller ? std::optional<CGSize>(controller->sizeForItem(indexPath.item)) : std::nullopt;
}

std::optional<platform::UIEdgeInsets> ListAdapter::insetForSection(platform::UICollectionView& cv,
                                                                   int section) {
    (void)cv;
    ListSectionController* controller = sectionControllerForSection(section);
    return controller ? std::optional<platform::UIEdgeInsets>(controller->inset) : std::nullopt;
}

std::optional<platform::CGFloat> ListAdapter::minimumLineSpacingForSection(platform::UICollectionView& cv,
                                                                           int section) {
    (void)cv;
    ListSectionController* controller = sectionControllerForSection(section);
    return controller ? std::optional<platform::CGFloat>(controller->minimumLineSpacing) : std::nullopt;
}

std::optional<platform::CGFloat>
ListAdapter::minimumInteritemSpacingForSection(platform::UICollectionView& cv, int section) {
    (void)cv;
    ListSectionController* controller = sectionControllerForSection(section);
    return controller ? std::optional<platform::CGFloat>(controller->minimumInteritemSpacing) : std::nullopt;
}

// Serves headers and footers alike. Here a missing controller or source gives a default CGSize,
// not an absent value as in sizeForItem.
std::optional<CGSize> ListAdapter::supplementarySize(const std::string& kind, int section) {
    ListSectionController* controller = sectionControllerForSection(section);
    ListSupplementaryViewSource* source = controller ? controller->supplementaryViewSource.get() : nullptr;
    if (!source)
        return CGSize{};
    // The source is asked for a size only when it lists the kind, so a section with just a header
    // is never asked to measure a footer. The index is 0, as the layout asks for one size per
    // section and kind.
    for (const std::string& supported : source->supportedElementKinds())
        if (supported == kind)
            return source->sizeForSupplementaryView(kind, 0);
    return CGSize{};
}

std::optional<CGSize> ListAdapter::referenceSizeForHeader(platform::UICollectionView& cv, int section) {
    (void)cv;
    return supplementarySize(UICollectionViewFlowLayout::elementKindSectionHeader, section);
}

std::optional<CGSize> ListAdapter::referenceSizeForFooter(platform::UICollectionView& cv, int section) {
    (void)cv;
    return supplementarySize(UICollectionViewFlowLayout::elementKindSectionFooter, section);
}

// Scrolling

void ListAdapter::scrollViewDidScroll(platform::UIScrollView& scrollView) {
    // Scroll events go to scrollViewDelegate alone; collectionViewDelegate gets the selection and
    // display events. The reference is weak, so it is read afresh for each event.
    if (auto* other = scrollViewDelegate.get())
        other->scrollViewDidScroll(scrollView);
}

void ListAdapter::scrollViewWillBeginDragging(platform::UIScrollView& scrollView) {
    if (auto* other = scrollViewDelegate.get())
        other->scrollViewWillBeginDragging(scrollView);
}

void ListAdapter::scrollViewDidEndDragging(platform::UIScrollView& scrollView, bool willDecelerate) {
    if (auto* other = scrollViewDelegate.get())
        other->scrollViewDidEndDragging(scrollView, willDecelerate);
}

void ListAdapter::scrollViewDidEndDecelerating(platform::UIScrollView& scrollView) {
    if (auto* other = scrollViewDelegate.get())
        other->scrollViewDidEndDecelerating(scrollView);
}

} // namespace kits::listdiff
