/*
 * Checks that a profile written through ProfileStore comes back equal after the standard defaults
 * are reset, that an in-place edit reaches only a data block already stored, and that undecodable
 * bytes count as no profile without being erased. The tests use ProfileStore's static calls and
 * look at the raw "profile" entry in the defaults where the stored form matters.
 */
#include "Core/Storage/ProfileStore.hpp"

#include "support/AppFixture.hpp"

#include "platform/foundation/Bundle.hpp"
#include "platform/foundation/Sandbox.hpp"
#include "platform/foundation/UserDefaults.hpp"

#include <gtest/gtest.h>

namespace {

using orvo::ProfileModel;
using orvo::ProfileStore;

class ProfileStoreTest : public support::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        platform::Bundle::setMain(platform::Bundle().withIdentifier("tv.orvo.app.dev-orvo"));
    }

    // Without a user id the model has meta and status but no data block, which is the case a field
    // update must leave alone.
    static ProfileModel profile(std::optional<std::int64_t> userId) {
        ProfileModel model;
        model.meta.imagePath = "https://img.orvo.example/";
        model.status.messageServer = "ok";
        if (userId) {
            model.data = orvo::DataProfileModel{};
            model.data->id = *userId;
            model.data->displayName = "Rani";
            model.data->dob = 946684800;
        }
        return model;
    }
};

TEST_F(ProfileStoreTest, StoredProfileSurvivesARestartOfTheStore) {
    EXPECT_EQ(ProfileStore::read(), std::nullopt);
    EXPECT_FALSE(ProfileStore::isSignedIn());

    ProfileStore::write(profile(9007));
    platform::UserDefaults::resetStandard(); // the next launch reads the file again
    EXPECT_EQ(ProfileStore::read(), profile(9007));
    EXPECT_TRUE(ProfileStore::isSignedIn());
    EXPECT_TRUE(platform::UserDefaults::standard().data("profile")) << "kept as a data value";

    ProfileStore::write(std::nullopt);
    EXPECT_EQ(ProfileStore::read(), std::nullopt);
    // Writing nullopt has to remove the entry itself; a stored blank value would still be found
    // here.
    EXPECT_FALSE(platform::UserDefaults::standard().object("profile"));
}

TEST_F(ProfileStoreTest, FieldUpdateChangesOnlyAStoredDataBlock) {
    const auto setNickname = [](orvo::DataProfileModel& data) { data.nickname = "rani"; };

    ProfileStore::updateData(setNickname);
    EXPECT_EQ(ProfileStore::read(), std::nullopt) << "an editor never signs the user in";

    // This profile is stored but has no data block, and the editor must not create one.
    ProfileStore::write(profile(std::nullopt));
    ProfileStore::updateData(setNickname);
    EXPECT_EQ(ProfileStore::read(), profile(std::nullopt));

    ProfileStore::write(profile(9007));
    ProfileStore::updateData(setNickname);
    auto expected = profile(9007);
    expected.data->nickname = "rani";
    EXPECT_EQ(ProfileStore::read(), expected);
}

TEST_F(ProfileStoreTest, BytesThatNoLongerDecodeReadAsSignedOutAndStayStored) {
    // The text is well-formed JSON, so the refusal comes from decoding the profile model, not from
    // parsing.
    const platform::Data broken = platform::dataFromString(R"({"data": {"id": 1}})");
    platform::UserDefaults::standard().setData("profile", broken);
    EXPECT_EQ(ProfileStore::read(), std::nullopt);
    EXPECT_FALSE(ProfileStore::isSignedIn());
    EXPECT_EQ(platform::UserDefaults::standard().data("profile"), broken);
}

} // namespace
