#pragma once
#include "platform/Types.h"

// The look of the game, shared by the layouts and the front end that draws them: picture
// names (each drawn by code) and the palette.
namespace zv::look {

// Pictures
inline const Picture kBackground{"background"};             // night-blue radial stage with spotlights
inline const Picture kPanel{"panel"};                       // rounded translucent panel
inline const Picture kPanelGold{"panel.gold"};              // rounded panel with a gold rim
inline const Picture kLozenge{"lozenge"};                   // wide question lozenge
inline const Picture kAnswer{"answer"};                     // elongated hexagon, navy
inline const Picture kAnswerRight{"answer.right"};          // green, with a tick
inline const Picture kAnswerWrong{"answer.wrong"};          // red, with a cross
inline const Picture kAnswerSuggested{"answer.suggested"};  // orange
inline const Picture kBadge{"badge"};                       // round help badge
inline const Picture kBadgeUsed{"badge.used"};              // spent help: greyed with a cross
inline const Picture kLadderRow{"ladder.row"};
inline const Picture kLadderCurrent{"ladder.current"};  // the lit rung, orange
inline const Picture kLadderMilestone{"ladder.milestone"};
inline const Picture kRing{"ring"};           // timer ring, filled clockwise
inline const Picture kBar{"bar"};             // bar track
inline const Picture kBarFill{"bar.fill"};    // bar that grows with its fill amount
inline const Picture kBarRight{"bar.right"};  // the poll's right-answer bar
inline const Picture kStar{"star"};
inline const Picture kStarEmpty{"star.empty"};
inline const Picture kLock{"marker.locked"};
inline const Picture kOpen{"marker.open"};
inline const Picture kButton{"button"};  // rounded gold-rimmed button
inline const Picture kButtonRed{"button.red"};
inline const Picture kButtonGreen{"button.green"};
inline const Picture kStageButton{"stage.button"};
inline const Picture kArrowLeft{"arrow.left"};
inline const Picture kArrowRight{"arrow.right"};
inline const Picture kGlow{"glow"};      // soft round light
inline const Picture kBanner{"banner"};  // ribbon banner
inline const Picture kShade{"shade"};    // full-screen dimming
inline const Picture kPhone{"icon.phone"};
inline const Picture kFifty{"icon.fifty"};
inline const Picture kPoll{"icon.poll"};
inline const Picture kSwap{"icon.swap"};
inline const Picture kPause{"icon.pause"};
inline const Picture kClose{"icon.close"};
inline const Picture kShare{"icon.share"};
inline const Picture kTrophy{"trophy"};
inline const Picture kLogo{"logo"};

// Palette
inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kGold{1.0f, 0.82f, 0.35f, 1};
inline constexpr Color kSilver{0.82f, 0.86f, 0.93f, 1};
inline constexpr Color kOrange{1.0f, 0.58f, 0.12f, 1};
inline constexpr Color kNavy{0.07f, 0.12f, 0.32f, 1};
inline constexpr Color kGreen{0.2f, 0.8f, 0.35f, 1};
inline constexpr Color kRed{0.9f, 0.2f, 0.22f, 1};
inline constexpr Color kDim{0.6f, 0.66f, 0.8f, 1};

}  // namespace zv::look
