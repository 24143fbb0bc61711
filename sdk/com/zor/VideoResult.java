package com.zor;

/** How a placement video ended. */
public final class VideoResult {
    private final boolean successfulView;
    private final boolean callToActionClicked;

    public VideoResult(boolean successfulView, boolean callToActionClicked) {
        this.successfulView = successfulView;
        this.callToActionClicked = callToActionClicked;
    }

    public boolean isSuccessfulView() {
        return successfulView;
    }

    public boolean isCallToActionClicked() {
        return callToActionClicked;
    }
}
