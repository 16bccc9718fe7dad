.pragma library

// The page cache that the settings window, the mobile settings page and their search share:
// module pages by moduleId.

// The cached page of moduleId, or null. A page the application destroyed leaves the cache, so
// that the module is asked for a page again.
function cachedPage(cache, moduleId) {
    const page = cache[moduleId];
    if (!page) {
        return null;
    }
    // A destroyed object has no properties left.
    if (!("objectName" in page)) {
        delete cache[moduleId];
        return null;
    }
    return page;
}

// Keeps page as the page of module. A page without a title shows the module's text; a page
// that has no title property at all (any item will do) is left as it is.
function cachePage(cache, module, page) {
    if ("title" in page && !page.title) {
        page.title = module.text;
    }
    cache[module.moduleId] = page;
}
