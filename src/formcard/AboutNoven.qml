import QtQuick
import org.noven.vantile.formcard

// The former name of AboutNovenPage.
AboutNovenPage {
    Component.onCompleted: console.warn("AboutNoven is deprecated, use AboutNovenPage instead")
}
