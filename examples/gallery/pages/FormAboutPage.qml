import QtQuick
import org.noven.basis as Basis
import org.noven.vantile.private
import org.noven.vantile.formcard as FormCard

// The ready-made About page, fed by sample about data instead of the gallery's own.
FormCard.AboutPage {
    aboutData: ({
        displayName: I18n.i18nc("@title", "Sample Notes"),
        version: "2.1.0",
        shortDescription: I18n.i18nc("@info", "Notes that follow you from phone to desktop"),
        componentName: "samplenotes",
        productName: "samplenotes/general",
        bugAddress: "submit@bugs.noven.org",
        homepage: "https://example.org/notes",
        desktopFileName: "org.noven.samplenotes",
        copyrightStatement: "© 2024–2026 The Sample Notes authors",
        otherText: I18n.i18nc("@info", "Sample Notes keeps short notes, lists and sketches in sync across your devices."),
        programLogo: "accessories-text-editor",
        licenses: [
            { name: "GNU General Public License v3", text: "This program is free software: you can redistribute it and/or modify\nit under the terms of the GNU General Public License as published by\nthe Free Software Foundation, either version 3 of the License, or\n(at your option) any later version.\n\nThis program is distributed in the hope that it will be useful,\nbut WITHOUT ANY WARRANTY; without even the implied warranty of\nMERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE." },
            { name: "Creative Commons Attribution-ShareAlike 4.0", text: "Icons and artwork are shared under CC BY-SA 4.0.\n\n  You must give appropriate credit.\n  You must share adaptations under the same licence." }
        ],
        releases: [
            { version: "2.1.0", date: new Date(2026, 10, 2), description: "<ul><li>Sketches sync between devices</li><li>Faster search</li></ul>", url: "https://example.org/notes/2.1" },
            { version: "2.0.0", date: new Date(2026, 4, 18), description: "<p>A new look for phones and desktops.</p>", url: "" },
            { version: "1.0.0", date: new Date(2025, 8, 1) }
        ],
        authors: [
            { name: "Ada Lindqvist", task: I18n.i18nc("@info:credit", "Maintainer"), emailAddress: "ada@example.org", webAddress: "https://example.org/ada", ocsUsername: "ada" },
            { name: "Bruno Okafor", task: I18n.i18nc("@info:credit", "Sync"), avatarUrl: "http://example.org/bruno.png" }
        ],
        credits: [
            { name: "Chen Wei", task: I18n.i18nc("@info:credit", "Icons"), webAddress: "https://example.org/chen" }
        ],
        translators: [
            { name: "Dana Novak", emailAddress: "dana@example.org" }
        ],
        url: type => ({
            [Basis.AboutUrlType.Contribute]: "https://example.org/notes/contribute",
            [Basis.AboutUrlType.VCSBrowser]: "https://example.org/notes/source",
            [Basis.AboutUrlType.XNovenMatrixRoom]: "#samplenotes:example.org",
            [Basis.AboutUrlType.XNovenMastodon]: "@samplenotes@social.example"
        })[type] ?? ""
    })
}
