/*
 * Follows the rating prompt from its first question to either the store or the feedback form. The
 * fixture builds a battle scene holding the three popups, replaces the URL opener with one that
 * records, and can point the player at a loopback server that stands for the backend. Start has to
 * succeed before a popup is reached, since the accessors go through PopupManager::Instance. The
 * form's _sent flag links the tests to the request: it is set while a message is under way, stays
 * set after delivery and is cleared on failure.
 */
#include "engine/widgets/InputField.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Text.h"
#include "game/data/DataFixture.h"
#include "game/menus/PopupManager.h"
#include "game/menus/RatePopup.h"
#include "game/menus/UIPopupEnjoyingGame.h"
#include "game/menus/UIPopupFeedback.h"
#include "platform/Url.h"
#include "support/LoopbackServer.h"

#include <atomic>
#include <string>
#include <vector>

namespace datatest {
namespace {

using testsupport::LoopbackServer;

// Given to the install as its store address and expected back unchanged in the list of opened
// URLs.
constexpr const char* kStorePage = "https://example.org/scrapwall/store";

// Creates a hidden child holding a popup of type T and returns the component. The object belongs
// to the scene, so the reference is good only as long as that scene's object lives.
template <typename T>
T& PopupObject(engine::Scene& scene, engine::Object& parent, const std::string& name) {
    engine::Object& object = scene.CreateObject(name, &parent);
    object.AddComponent<engine::RectTransform>();
    auto& popup = object.AddComponent<T>();
    object.SetActive(false);
    return popup;
}

// The battle scene with its popup manager and the three popups of the rating prompt.
void BuildBattleWithRating(engine::Scene& scene) {
    scene.CreateObject("GameManager").AddComponent<FakeGameScene>();
    engine::Object& managers = scene.CreateObject("Managers");
    auto& popups = managers.AddComponent<game::PopupManager>();
    popups.popupEnoyingGame = &PopupObject<game::UIPopupEnjoyingGame>(scene, managers, "Enjoying");
    popups.popupRate = &PopupObject<game::RatePopup>(scene, managers, "Rate");
    // Kept under its concrete type while its widgets are connected, because popupFeedback is read
    // back through a base type that needs a cast.
    auto& feedback = PopupObject<game::UIPopupFeedback>(scene, managers, "Feedback");
    engine::Object& field = scene.CreateObject("InputField", &feedback.object());
    field.AddComponent<engine::RectTransform>();
    feedback.inputField = &field.AddComponent<engine::InputField>();
    engine::Object& status = scene.CreateObject("Status", &feedback.object());
    status.AddComponent<engine::RectTransform>();
    feedback.textStatus = &status.AddComponent<engine::Text>();
    engine::Object& send = scene.CreateObject("Send", &feedback.object());
    send.AddComponent<engine::RectTransform>();
    feedback.buttonSend = &send.AddComponent<engine::Button>();
    popups.popupFeedback = &feedback;
}

class RatingTest : public DataTest {
protected:
    /// Starts a player on a backend (none when empty) and waits for the battle scene.
    void Start(const std::string& backend = "") {
        Install& install = NewInstall("player", backend);
        install.services.app.storeUrl = kStorePage;
        // Stands in for the platform's URL opener: it records the address and reports success, so
        // no browser is started and the tests can tell an opened store from an untouched one.
        install.services.openUrl = [this](const std::string& url) {
            opened.push_back(url);
            return true;
        };
        Boot(install);
        engine::World::Get().RegisterScene("Game", BuildBattleWithRating);
        // The battle scene loads only as frames run, so this waits until its popup manager has
        // registered itself. The scene is registered before the wait so that the load finds this
        // builder.
        ASSERT_TRUE(StepUntil([] { return game::PopupManager::Instance.get() != nullptr; }));
    }
    game::PopupManager& Popups() { return *game::PopupManager::Instance.get(); }
    // The static_cast in this accessor and the two below is unchecked. It holds because
    // BuildBattleWithRating puts exactly these types into the manager's slots.
    game::UIPopupEnjoyingGame& Enjoying() {
        return static_cast<game::UIPopupEnjoyingGame&>(*Popups().popupEnoyingGame);
    }
    game::RatePopup& Rate() { return static_cast<game::RatePopup&>(*Popups().popupRate); }
    game::UIPopupFeedback& Feedback() {
        return static_cast<game::UIPopupFeedback&>(*Popups().popupFeedback);
    }
    /// The form opened by a "no", with a text typed in.
    game::UIPopupFeedback& FormWith(const std::string& text) {
        // Goes through the question instead of showing the form directly, so the form is opened
        // the way a player opens it. The text is set afterwards, once the form is up.
        Enjoying().Show();
        Enjoying().ButtonNo();
        Feedback().inputField->SetText(text);
        return Feedback();
    }
    // Both signs have to agree: the flag that blocks a second send and the button that shows it to
    // the player.
    bool Sending() { return Feedback()._sent && Feedback().buttonSend->interactable == false; }
    // A hidden status line counts as empty, so a leftover text that the player cannot see is not
    // mistaken for a message.
    std::string StatusText() {
        return Feedback().textStatus->object().activeSelf() ? Feedback().textStatus->text() : "";
    }

    // In the order of the calls, so comparing the whole list also shows that the store was opened
    // just once.
    std::vector<std::string> opened;
};

// The answer is recorded as 1 for yes and 2 for no. A yes leads only to the second popup; the
// store waits for that popup's own button.
TEST_F(RatingTest, OnlyTheRatingPopupsButtonOpensTheStore) {
    Start();
    Enjoying().Show();
    Enjoying().ButtonYes();
    EXPECT_EQ(Data().data.rateLikeGame, 1);
    EXPECT_FALSE(Enjoying().IsOpen());
    ASSERT_TRUE(Rate().IsOpen());
    EXPECT_TRUE(opened.empty());

    // Closed without pressing its button: nothing opened, nothing recorded.
    Rate().Close();
    EXPECT_FALSE(Rate().IsOpen());
    EXPECT_FALSE(Data().data.rateClicked);
    EXPECT_TRUE(opened.empty());

    Rate().Show();
    Rate().Rate();
    EXPECT_TRUE(Data().data.rateClicked);
    EXPECT_EQ(opened, std::vector<std::string>{kStorePage});
    EXPECT_FALSE(Rate().IsOpen());
}

// Here the answer is stored as 2, and the store stays closed at each stage, including the rating
// popup that a yes would have opened.
TEST_F(RatingTest, AnsweringNoOpensTheFormAndNeverTheStore) {
    Start();
    Enjoying().Show();
    Enjoying().ButtonNo();
    EXPECT_EQ(Data().data.rateLikeGame, 2);
    EXPECT_FALSE(Enjoying().IsOpen());
    EXPECT_FALSE(Rate().IsOpen());
    EXPECT_TRUE(Feedback().IsOpen());
    EXPECT_TRUE(opened.empty());
    EXPECT_FALSE(Data().data.rateClicked);
}

// The form posts the player's text to the backend's feedback operation, once however often the
// button is pressed, and closes when the backend has it.
TEST_F(RatingTest, FeedbackIsPostedOnceAndTheFormClosesWhenDelivered) {
    LoopbackServer server([](const auto&) { return LoopbackServer::Response::Ok(""); });
    Start(server.Url("/"));
    for (const std::string text : {"great game & more=fun", ""}) {
        SCOPED_TRACE("text: \"" + text + "\"");
        // Counted after Start, because the server also receives requests made while the game
        // boots. Only the growth from here on belongs to the form.
        const std::size_t before = server.Requests().size();
        game::UIPopupFeedback& form = FormWith(text);
        // The second pass reuses the same form object, whose flag is still set from the first
        // delivery, and without this reset it would refuse to send.
        form._sent = false;  // a new form of the same kind
        form.SendFeedback();
        form.SendFeedback();  // a double tap
        EXPECT_TRUE(Sending());
        ASSERT_TRUE(StepUntil([&] { return !form.IsOpen(); }));
        // Thirty more frames give a wrongly sent second message time to reach the server before
        // the requests are counted.
        Step(30);
        const auto requests = server.Requests();
        ASSERT_EQ(requests.size(), before + 1);
        EXPECT_EQ(requests.back().method, "POST");
        EXPECT_EQ(requests.back().target, "/operations.php?operation=feedback&app=and.q5&user_id=" +
                                              Data().data.user_id.value() + "&ver=1.2.3");
        // The text contains a space, an ampersand and an equals sign, which would break the form
        // encoding if sent raw. An empty text is still posted, as a bare "feedback=".
        EXPECT_EQ(requests.back().body, "feedback=" + platform::UrlEscape(text));
        EXPECT_EQ(requests.back().headers.at("content-type"), "application/x-www-form-urlencoded");

        // Opened again in the same run, the sent form sends nothing more.
        form.object().SetActive(true);
        // The flag survives closing and reopening, so this call must leave the count at one more
        // than before.
        form.SendFeedback();
        Step(30);
        EXPECT_EQ(server.Requests().size(), before + 1);
        form.Hide();
    }
}

// A message that does not arrive is not thrown away: the form stays, says so, keeps the text and
// sends it again when asked.
TEST_F(RatingTest, UndeliveredFeedbackStaysInTheFormAndCanBeSentAgain) {
    // Atomic so that the server's handler may count from a thread other than the test's.
    std::atomic<int> messages = 0;
    LoopbackServer server([&messages](const LoopbackServer::Request& request) {
        // Requests other than feedback are turned away before the counter, so the first feedback
        // message gets the 503 and the second the success, however many requests the boot made.
        if (!request.target.starts_with("/operations.php"))
            return LoopbackServer::Response::Status(404);  // no configuration to download
        return ++messages == 1 ? LoopbackServer::Response::Status(503)
                               : LoopbackServer::Response::Ok("");
    });
    Start(server.Url("/"));
    game::UIPopupFeedback& form = FormWith("the towers run dry too fast");
    form.SendFeedback();
    EXPECT_EQ(StatusText(), Data().translations.t("feedback.sending"));
    // A cleared flag marks the end of the failed attempt. Waiting for the form to close would not
    // work, as it stays open on failure.
    ASSERT_TRUE(StepUntil([&] { return !form._sent; }));
    EXPECT_TRUE(form.IsOpen());
    EXPECT_EQ(form.inputField->text(), "the towers run dry too fast");
    EXPECT_EQ(StatusText(), Data().translations.t("feedback.failed"));
    // Comparing with t() alone would also pass if the lookup just handed back its key, so the key
    // itself is ruled out.
    EXPECT_NE(StatusText(), "feedback.failed") << "the text is translated";
    EXPECT_TRUE(form.buttonSend->interactable);

    form.SendFeedback();
    ASSERT_TRUE(StepUntil([&] { return !form.IsOpen(); }));
    std::vector<LoopbackServer::Request> requests = server.Requests();
    // Drops the boot requests that got a 404, leaving the failed message and its repeat.
    std::erase_if(requests, [](const auto& r) { return !r.target.starts_with("/operations.php"); });
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].body, requests[1].body);
    EXPECT_EQ(requests[1].body, "feedback=the%20towers%20run%20dry%20too%20fast");
}

TEST_F(RatingTest, FeedbackWithoutABackendOrAnAnswerFails) {
    // Accepts requests and never answers. It is declared outside the loop so that it outlives the
    // game run that talks to it.
    LoopbackServer silent([](const auto&) { return LoopbackServer::Response::Hang(); });
    for (const std::string& backend : {std::string(), silent.Url("/")}) {
        SCOPED_TRACE("backend: " + backend);
        Start(backend);
        game::UIPopupFeedback& form = FormWith("hello");
        const auto sent = std::chrono::steady_clock::now();
        form.SendFeedback();
        // This limit has to stay above kTimeout, or the wait would give up before the form does.
        ASSERT_TRUE(StepUntil([&] { return !form._sent; }, std::chrono::seconds(15)));
        // Without a backend there is no answer to wait for, so the duration is checked only
        // against the silent server. The lower bound allows 100 ms of inaccuracy, the upper one 3
        // s for the failure to be noticed.
        if (!backend.empty()) {
            // The form waits out its whole timeout, not the client's longer one.
            const auto waited = std::chrono::steady_clock::now() - sent;
            EXPECT_GE(waited, game::UIPopupFeedback::kTimeout - std::chrono::milliseconds(100));
            EXPECT_LT(waited, game::UIPopupFeedback::kTimeout + std::chrono::seconds(3));
        }
        EXPECT_TRUE(form.IsOpen());
        EXPECT_EQ(form.inputField->text(), "hello");
        EXPECT_EQ(StatusText(), Data().translations.t("feedback.failed"));
        // Ends this run so that the next pass can start a fresh one with the other backend.
        End();
    }
}

}  // namespace
}  // namespace datatest
