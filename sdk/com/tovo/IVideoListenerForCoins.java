package com.tovo;

/** The end of a video that credits no cash: exactly one of the three per video. */
public interface IVideoListenerForCoins {
    void onSuccess();

    void onError();

    void onSkip();
}
