.pragma library

// The page cache that the settings window, the mobile settings page and their search share:
// module pages by moduleId.

// Whether page is an object the application has not destroyed: a script keeps a destroyed
// object, which has no properties left.
function isLive(page) {
    return !!page && "objectName" in page;
}

// The cached page of moduleId, or null. A page the application destroyed leaves the cache, so
// that the module is asked for a page again.
function cachedPage(cache, moduleId) {
    const page = cache[moduleId];
    if (!page) {
        return null;
    }
    if (!isLive(page)) {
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
