#pragma once
// What the home screen keeps for one run of the game. A new run assigns a fresh value; UIGameHome
// reaches the fields under their own names, bound to this value.

struct HomeRunState {
    bool realNameChecked = false;

    static HomeRunState current;
};

inline HomeRunState HomeRunState::current;
