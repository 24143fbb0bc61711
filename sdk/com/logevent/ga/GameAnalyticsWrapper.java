package com.logevent.ga;

import com.tovo.StandIn;
import java.util.ArrayList;
import java.util.List;

/** The stand-in analytics class: it keeps what it was told, one line per event, until drained. */
public final class GameAnalyticsWrapper {
    private static final List<String> EVENTS = new ArrayList<>();

    private GameAnalyticsWrapper() {}

    private static synchronized void record(String method, String line) {
        StandIn.maybeFail(method);
        EVENTS.add(line);
    }

    public static void highestScore(float score) {
        record("highestScore", "highestScore " + score);
    }

    public static void highestLevel(int level) {
        record("highestLevel", "highestLevel " + level);
    }

    public static void levelStart(int level) {
        record("levelStart", "levelStart " + level);
    }

    public static void levelFail(int level, float score) {
        record("levelFail", "levelFail " + level + " " + score);
    }

    public static void levelComplete(int level, float score) {
        record("levelComplete", "levelComplete " + level + " " + score);
    }

    public static void customerEvent(String key) {
        record("customerEvent", "customerEvent " + key);
    }

    public static void customerEvent(String key, int value) {
        record("customerEvent", "customerEvent " + key + " " + value);
    }

    /** The events since the last call, one per line. */
    public static synchronized String drainEvents() {
        String all = String.join("\n", EVENTS);
        EVENTS.clear();
        return all;
    }
}
