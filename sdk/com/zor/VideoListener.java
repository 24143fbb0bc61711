package com.zor;

/** Events of a placement video. */
public interface VideoListener {
    void onStart();

    void onPlayable();

    void onClick();

    void onClose();

    void onCompleted();

    void onEnd(VideoResult result);

    void onError(VideoError error);
}
