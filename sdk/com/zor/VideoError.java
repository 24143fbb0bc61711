package com.zor;

/** Why a placement video could not play. */
public final class VideoError {
    private final int errorCode;

    public VideoError(int errorCode) {
        this.errorCode = errorCode;
    }

    public int getErrorCode() {
        return errorCode;
    }
}
