// The maker's web addresses that the about pages link to, and the links built from them.
.pragma library

const website = "https://noven.org";
const communityWiki = "https://community.noven.org";
const bugTracker = "https://bugs.noven.org";
const defaultBugAddress = "submit@bugs.noven.org";
const developerSite = "https://develop.noven.org";
const addOnStore = "https://store.noven.org";
const chatRoomService = "https://matrix.to/";
const association = "https://association.noven.org";

// Where a bug is reported: the tracker's form for the maker's default address, a mail for a
// plain e-mail address, and any other address (a web form, "mailto:" with options) as it is.
function bugReportUrl(bugAddress, productName, version) {
    const address = bugAddress ?? "";
    if (address !== defaultBugAddress) {
        return address.includes("@") && !address.includes(":") ? "mailto:" + address : address;
    }
    const parts = String(productName ?? "").split("/");
    const query = new URLSearchParams();
    query.append("format", "guided");
    query.append("product", parts[0]);
    query.append("version", version ?? "");
    if (parts.length === 2) {
        query.append("component", parts[1]);
    }
    return bugTracker + "/enter_bug.cgi?" + query.toString();
}

// The donation page told which application sent the user there.
function donationUrl(baseUrl, componentName) {
    const base = baseUrl ? String(baseUrl) : "";
    if (base === "") {
        return "";
    }
    const separator = !base.includes("?") ? "?" : base.endsWith("?") ? "" : "&";
    return base + separator + "app=" + encodeURIComponent(componentName ?? "");
}

// A chat room is a link, or a room name for the link service.
function chatRoomUrl(room) {
    const text = room ? String(room) : "";
    if (text === "" || text.startsWith("http")) {
        return text;
    }
    return chatRoomService + "#/" + text;
}

// A social profile is a link, or a handle "@user@server" that opens on its server.
function socialProfileUrl(handle) {
    const text = handle ? String(handle) : "";
    if (text === "" || text.startsWith("http")) {
        return text;
    }
    const server = text.lastIndexOf("@");
    if (!/^\S+$/.test(text) || !text.startsWith("@") || server < 1 || server === text.length - 1) {
        return "";
    }
    return "https://" + text.slice(server + 1) + "/" + text.slice(0, server);
}

function storePageUrl(userName) {
    return addOnStore + "/u/" + userName;
}
