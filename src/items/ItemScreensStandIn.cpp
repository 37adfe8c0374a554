/*
 * Records each request in plain fields and closes offers and guides with a timed coroutine that
 * resumes the race. Awake publishes the object as ItemScreens::Instance, so callers reach it
 * through the interface. The caller pauses the race; the closing coroutine ends that pause.
 */
#include "items/ItemScreensStandIn.h"

#include "engine/GameObject.h"
#include "race/GameController.h"

#include <utility>

ItemScreensStandIn* ItemScreensStandIn::Create() {
    return engine::GameObject::Create("ItemScreens")->AddComponent<ItemScreensStandIn>();
}

void ItemScreensStandIn::Awake() { ItemScreens::Instance = this; }

// Clears the pointer only while it still names this object, so a successor that registered first
// stays reachable.
void ItemScreensStandIn::OnDestroy() {
    if (ItemScreens::Instance == this) {
        ItemScreens::Instance = nullptr;
    }
}

void ItemScreensStandIn::ShowLevelGift(PayType payType, std::function<void()> handler, bool showCountDown) {
    giftOffers.push_back(payType);
    giftCountDowns.push_back(showCountDown);
    isShowingGift = true;
    if (isActiveAndEnabled()) {
        RestartCoroutine("CloseGift", CloseGift(std::move(handler)));
    }
}

// The handler is taken by value so it outlives the wait. With giftOffersToAccept at 2, two offers
// are taken and the third is declined, which resumes the race without running the handler.
engine::Routine ItemScreensStandIn::CloseGift(std::function<void()> handler) {
    co_await engine::Wait(closeAfterSeconds);
    isShowingGift = false;
    const bool accept = giftOffersToAccept > 0;
    if (accept) {
        --giftOffersToAccept;
        ++giftOffersTaken;
    }
    // The offer resumes the race as it hides, then a taken offer runs its handler.
    if (GameController::Instance != nullptr) {
        GameController::Instance->ResumeGame();
    }
    if (accept && handler) {
        handler();
    }
}

void ItemScreensStandIn::ShowGuide(int guideId) {
    guides.push_back(guideId);
    isShowingGuide = true;
    if (isActiveAndEnabled()) {
        RestartCoroutine("CloseGuide", CloseGuide());
    }
}

engine::Routine ItemScreensStandIn::CloseGuide() {
    co_await engine::Wait(closeAfterSeconds);
    isShowingGuide = false;
    if (GameController::Instance != nullptr) {
        GameController::Instance->ResumeGame();
    }
}
