package com.tovo;

/** The withdrawal tasks as a JSON array, and whether today's withdrawal was made. */
public interface ITxTaskStateCallBack {
    void onTaskCallBack(boolean todayAlready, String taskListJsonArrayStr);
}
