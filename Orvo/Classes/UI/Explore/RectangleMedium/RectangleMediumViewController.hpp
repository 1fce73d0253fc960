#pragma once

#include "Analytics/TypeAnalytic.hpp"
#include "Core/Network/ApiConstant.hpp"
#include "Core/Network/Models/ClipModel.hpp"
#include "Core/Network/Models/EpisodeModel.hpp"
#include "Core/Network/Models/ExtrasModel.hpp"
#include "Core/Network/NetworkManager.hpp"
#include "platform/uikit/UIStackView.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvo {

// What a card list of a programme's episodes, extras or clips tells its host.
class RectangleMediumDelegate : public virtual platform::Object {
public:
    ~RectangleMediumDelegate() override = default;

    // The list's content height, once its cards are laid out.
    virtual void updateContentHeight(double height) = 0;
    // A card was picked: its id, its kind (1 episode, 2 extras, 3 clip), title, content name,
    // picture address, page address and the screen context.
    virtual void didSelectContent(std::optional<std::int64_t> id, int kind, const std::string& title,
                                  const std::string& contentName, const std::string& imageUrl,
                                  const std::string& pageUrl, TypeAnalytic typeAnalytic) = 0;
    virtual void showLoginRequired() = 0;
    virtual void didSelectSeason(std::int64_t season) = 0;
    // A list of a kind is shown (0 episode, 1 extras, 2 clip).
    virtual void didReloadList(int kind) { (void)kind; }
};

// A vertical card list of one programme's episodes, extras or clips. It asks for its own list
// when its view loads and tells its delegate what was shown and picked.
class RectangleMediumViewController : public platform::UIViewController {
public:
    enum class TypeCell { episode, extras, clip, foto };

    RectangleMediumViewController();

    TypeAnalytic typeAnalytic = TypeAnalytic::other;
    bool isScrollEnabled = true;
    TypeCell typeCell = TypeCell::episode;
    std::int64_t programId = 0;
    std::string programTitle;
    double cellHeight = 120;
    bool sectionIsHidden = true;
    bool descIsHidden = false;
    platform::WeakRef<RectangleMediumDelegate> delegate;

    std::vector<DataEpisode> episodeData;
    std::vector<DataExtras> extrasData;
    std::vector<DataClip> clipData;

    // The cards per page the list asks for.
    static constexpr std::int64_t kPageLength = 10;

    void viewDidLoad() override;
    // Draws the cards of the lists held and tells the delegate (height, then the kind shown).
    void reloadCards();

private:
    void requestFirstPage();
    template <class Model, class Item> void receive(std::optional<Model> model, std::vector<Item>& into);
    template <class Item> void addCards(const std::vector<Item>& items, int kindCode);
    void addCard(std::optional<std::int64_t> id, int kindCode, const std::string& title,
                 const std::string& summary);

    NetworkManager<ApiConstant> provider_;
    std::shared_ptr<platform::UIStackView> cards_;
};

} // namespace orvo
