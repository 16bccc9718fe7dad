pragma Singleton

import org.noven.lingo

NI18nContext {
    translationDomain: "vantile6"
}
