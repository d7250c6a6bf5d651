package android.content;

/** Test double: just enough of Android's Context for the bridge's tests. */
public abstract class Context {
    private final String packageName;

    protected Context(String packageName) {
        this.packageName = packageName;
    }

    public String getPackageName() {
        return packageName;
    }
}
