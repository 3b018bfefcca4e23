#include "scenes/wheel/fortune_wheel.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/resources/resources.h"
#include "core/audio/sound_manager.h"
#include "meta/wheel/fortune_wheel_handler.h"
#include "meta/wheel/fortune_wheel_marker.h"
#include "meta/wheel/fortune_wheel_reward_window_handler.h"
#include "meta/wheel/wheel_reward_sector.h"
#include "scenes/hud/hud.h"
#include "scenes/kit/window_frame.h"

namespace plumopal {
namespace {

using enum WheelRewardType;

/// The disc and its rim; the disc's coloured part reaches 0.83 of the half, and its pegs 0.75.
constexpr float kWheelSize = 540;
constexpr float kMargin = 16;

/// Sector k sits k x 45 degrees clockwise from the top of the disc's picture, so a turn of k x 45 degrees the other
/// way brings it under the marker. Small prizes are likely and big ones rare; the jackpot's chance is configured.
std::vector<WheelReward> Sectors() {
  return {
      {JACKPOT, 0, 0, 0},       {COIN, 20, 0.26f, 45},  {TICKET, 5, 0.14f, 90},   {COIN, 50, 0.10f, 135},
      {CRYSTAL, 2, 0.12f, 180}, {COIN, 30, 0.22f, 225}, {TICKET, 10, 0.08f, 270}, {CRYSTAL, 5, 0.06f, 315},
  };
}

/// A fast start and a long, gentle stop: 1 - (1 - t)^3.
Curve EaseOut() {
  constexpr Ease kLinear = Ease::Linear;
  return {{0, 0},
          {0.1f, 0.271f, kLinear},
          {0.2f, 0.488f, kLinear},
          {0.3f, 0.657f, kLinear},
          {0.4f, 0.784f, kLinear},
          {0.5f, 0.875f, kLinear},
          {0.6f, 0.936f, kLinear},
          {0.7f, 0.973f, kLinear},
          {0.8f, 0.992f, kLinear},
          {0.9f, 0.999f, kLinear},
          {1, 1, kLinear}};
}

std::shared_ptr<const AudioClip> WheelSound(const char* name) {
  return Resources::Load<AudioClip>(std::string("Sounds/Meta/") + name);
}

/// A view that fills the disc and turns with it: the amount out by the rim, where the sector is wide, and the
/// picture nearer the hub.
WheelRewardSector& AddSector(UiParent disc) {
  constexpr float kHalf = kWheelSize / 2;
  Element& view = AddPanel(disc, "sector");
  Text& number = AddText(view, "number", At(Anchor::Center, {0, 0.66f * kHalf}, {0.3f * kHalf, 56}), TitleText("", 44));
  Image& picture =
      AddImage(view, "picture", At(Anchor::Center, {0, 0.4f * kHalf}, Vec2(0.3f * kHalf)), Icon("Currency/normal"));
  return view.Owner().Add<WheelRewardSector>({
      .number = number,
      .picture = picture,
      .rewardCoin = "Currency/normal",
      .rewardCryst = "Currency/premium",
      .rewardTicket = "Currency/ticket",
  });
}

FortuneWheelMarker& AddMarker(Element& wheel) {
  Image& marker =
      AddImage(wheel, "marker", At(Anchor::Top, {0, 36}, {96, 96}).PivotAt(Anchor::Top), Icon("Ui/Wheel/marker"));
  return marker.Owner().Add<FortuneWheelMarker>({
      .markerAnimator = AnimateUi(marker, "Wheel/marker"),
      .audioSource = SoundManager::AddEffectSource(marker.Owner()),
      .markerSound = WheelSound("wheel_tick"),
  });
}

struct SpinButton {
  Button& button;
  Text& text;
  Image& ads;
  Image& ticket;
  Image& flower;
};

/// A green pill with the price: the video's sign, or the ticket and its number, or the word for free. The flower of
/// spins left sits on its left end, and the sign after it.
SpinButton AddSpinButton(Element& panel) {
  Button& button = AddPillButton(panel, "spinButton", At(Anchor::Bottom, {0, kMargin}, {420, 90}), Hue::Lime);
  Image& flower = AddImage(button, "spinButtonFlowerImage", At(Anchor::Left, {-56, 4}, {120, 120}), Icon(""));
  Image& ads = AddImage(button, "spinButtonAdsImage", At(Anchor::Left, {66, 2}, {60, 60}), Icon("Ui/Wheel/ads"));
  Image& ticket =
      AddImage(button, "spinButtonTicketImage", At(Anchor::Left, {66, 2}, {60, 60}), Icon("Currency/ticket"));
  Text& text = AddText(button, "spinButtonText", Stretch({130, 30, 10, 14}), TitleText("", 42));
  return {button, text, ads, ticket, flower};
}

}  // namespace

FortuneWheelHandler& AddFortuneWheel(Object& scene) {
  Object& window = scene.AddChild("fortuneWheelHandler");
  Canvas& canvas = AddCanvas(window, "Canvas", SortOrder::kWindows);
  AddBlocker(canvas, "shade", Palette::kShade);
  // The display makes way, so that the prizes fly into this window's own wallet.
  Object& wallet = AddWallet(canvas);
  // The wheel and its button keep together in the middle, whatever the screen's shape.
  Element& panel = AddPanel(canvas, "panel", Sized(kDesignSize));
  AnimateUi(canvas, "window");

  Element& wheel = AddPanel(panel, "wheelFrame", At(Anchor::Center, {0, -6}, Vec2(kWheelSize)));
  AddRays(wheel, Sized(Vec2(kWheelSize * 1.5f)), Palette::kCream);
  Image& disc = AddImage(wheel, "wheel", Stretch(), {.sprite = "Ui/Wheel/wheel"});
  AddImage(wheel, "rim", Stretch(), Icon("Ui/Wheel/rim"));
  AddImage(wheel, "hub", Sized(Vec2(0.22f * kWheelSize)), Icon("Ui/Wheel/hub"));
  FortuneWheelMarker& marker = AddMarker(wheel);
  const SpinButton spin = AddSpinButton(panel);

  return window.Add<FortuneWheelHandler>({
      .window = {.hideOnAwake = true},
      .closeButton = AddRoundButton(canvas, "closeButton", At(Anchor::TopRight, {-kMargin, -kMargin}, {88, 88}),
                                    Hue::Pink, "Ui/close"),
      .spinButton = spin.button,
      .spinButtonText = spin.text,
      .spinButtonAdsImage = spin.ads,
      .spinButtonFlowerImage = spin.flower,
      .spinButtonTicketImage = spin.ticket,
      .wheel = disc.Owner(),
      .animationCurve = EaseOut(),
      .flowerSprites = {"Ui/Wheel/flower_0", "Ui/Wheel/flower_1", "Ui/Wheel/flower_2", "Ui/Wheel/flower_3",
                        "Ui/Wheel/flower_4", "Ui/Wheel/flower_5"},
      .rewardWindowHandler = AddPrizeWindow(window, wallet),
      .marker = marker,
      .addSector = [&disc]() -> WheelRewardSector& { return AddSector(disc); },
      .rewards = Sectors(),
      .audioSource = SoundManager::AddEffectSource(window),
      .spinSound = WheelSound("wheel_spin"),
  });
}

}  // namespace plumopal
