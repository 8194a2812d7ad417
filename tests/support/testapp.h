#pragma once
// The application as the tests reach it: its models and the windows it keeps, besides the
// splash that the program itself starts from.
#include "app/app.h"

class TestApp : public App {
  public:
    using App::answers;
    using App::App;
    using App::classSender;
    using App::classStatus;
    using App::einde;
    using App::grownUpsSource;
    using App::loadedEinde;
    using App::loadedGrownUps;
    using App::loadedMuziek;
    using App::loadedProgressMap;
    using App::loadedScores;
    using App::makeBoard;
    using App::muziek;
    using App::progress;
    using App::progressMap;
    using App::readAloud;
    using App::scoreBook;
    using App::scores;
    using App::settings;
    using App::unloadMuziek;
};
