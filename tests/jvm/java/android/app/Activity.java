package android.app;

/** Test double of Android's Activity. */
public class Activity extends android.content.Context {
    public Activity(String packageName) {
        super(packageName);
    }
}
