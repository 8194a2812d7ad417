#pragma once
// The board as its tests and benchmarks drive it: its handlers and what it holds, reached
// through a subclass. Boards that the application makes are driven through their controls.
#include "forms/board/frmtarvik.h"

class TestBoard : public frmTarvik {
  public:
    using frmTarvik::frmTarvik;

    using frmTarvik::BerekenOplossingen;
    using frmTarvik::cmdAntwoord_Click;
    using frmTarvik::cmdOK_Click;
    using frmTarvik::cmdOpnieuw_Click;
    using frmTarvik::cmdRollen_Click;
    using frmTarvik::ControleerAntwoord;
    using frmTarvik::Form_Load;
    using frmTarvik::imgHelp_Click;
    using frmTarvik::imgInstellen_Click;
    using frmTarvik::imgSluiten_Click;
    using frmTarvik::KiesOefening;
    using frmTarvik::tmrTarviksteen_Timer;
    using frmTarvik::WisBord;

    using frmTarvik::answerSound;
    using frmTarvik::cutting;
    using frmTarvik::facePicture;
    using frmTarvik::frames;
    using frmTarvik::lastChoice;
    using frmTarvik::progressMarked;
    using frmTarvik::rewardPicture;
    using frmTarvik::rules;
    using frmTarvik::setRewardPicture;
    using frmTarvik::titleText;
};
