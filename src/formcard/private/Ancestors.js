.pragma library

// The nearest of item and its ancestors for which test(item) is true, or null.
function nearest(item, test) {
    for (; item; item = item.parent) {
        if (test(item)) {
            return item;
        }
    }
    return null;
}
