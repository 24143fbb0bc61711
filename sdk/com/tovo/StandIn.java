package com.tovo;

import java.util.concurrent.Executors;
import java.util.concurrent.ScheduledExecutorService;
import java.util.concurrent.TimeUnit;

/**
 * What the stand-in classes share: their own callback thread, and the switches tests set as
 * system properties (read at every call, so a test can change them between calls).
 */
public final class StandIn {
    private static final ScheduledExecutorService THREAD = Executors.newSingleThreadScheduledExecutor(r -> {
        Thread t = new Thread(r, "zor-sdk");
        t.setDaemon(true);
        return t;
    });

    private StandIn() {}

    public static String property(String name, String fallback) {
        return System.getProperty("zor.sdk." + name, fallback);
    }

    /** Runs the end of a video on the SDK's thread once the video has played. */
    public static void later(Runnable answer) {
        THREAD.schedule(answer, Long.parseLong(property("videoDelayMs", "500")), TimeUnit.MILLISECONDS);
    }

    /** Runs an answer of the SDK's servers on the SDK's thread after a network round trip. */
    public static void soon(Runnable answer) {
        THREAD.schedule(answer, Long.parseLong(property("answerDelayMs", "100")), TimeUnit.MILLISECONDS);
    }

    /** Throws when zor.sdk.throw names this method, or is "all": a failing SDK. */
    public static void maybeFail(String method) {
        for (String name : property("throw", "").split(",")) {
            if (name.trim().equals(method) || name.trim().equals("all")) {
                throw new IllegalStateException("stand-in SDK failure in " + method);
            }
        }
    }
}
