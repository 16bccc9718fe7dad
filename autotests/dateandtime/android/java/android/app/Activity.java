package android.app;

// Stand-in for the platform's activity: the pickers' constructor names this type.
public class Activity {
}
