package com.mediation;

import com.tovo.StandIn;
import com.zor.VideoError;
import com.zor.VideoListener;
import com.zor.VideoResult;
import java.util.HashMap;
import java.util.Map;

/** The stand-in placement-video mediation: one listener and one loaded flag per placement. */
public final class ZorMediation {
    private static final Map<Integer, VideoListener> LISTENERS = new HashMap<>();
    private static final Map<Integer, Boolean> LOADED = new HashMap<>();

    private ZorMediation() {}

    public static synchronized void setVideoListener(int pid, VideoListener listener) {
        LISTENERS.put(pid, listener);
    }

    public static void init(int pid, int mode) {}

    public static void loadRewardedVideo(int pid) {
        StandIn.later(() -> {
            VideoListener listener;
            synchronized (ZorMediation.class) {
                LOADED.put(pid, true);
                listener = LISTENERS.get(pid);
            }
            if (listener != null) listener.onPlayable();
        });
    }

    public static synchronized boolean isRewardedVideoAvailable(int pid) {
        return LOADED.getOrDefault(pid, false);
    }

    public static void showRewardedVideo(int pid) {
        StandIn.later(() -> {
            VideoListener listener;
            boolean loaded;
            synchronized (ZorMediation.class) {
                listener = LISTENERS.get(pid);
                loaded = LOADED.getOrDefault(pid, false);
                LOADED.put(pid, false);
            }
            if (listener == null) return;
            if (!loaded || "error".equals(StandIn.property("video", "reward"))) {
                listener.onError(new VideoError(loaded ? 500 : 404));
                return;
            }
            listener.onStart();
            boolean watched = "reward".equals(StandIn.property("video", "reward"));
            if (watched) listener.onCompleted();
            listener.onEnd(new VideoResult(watched, false));
            listener.onClose();
        });
    }
}
