import QtQuick
import QtTest
import org.noven.vantile.formcard

TestCase {
    id: testCase
    name: "ContentItemLoader"

    Component {
        id: loaderComponent
        ContentItemLoader {
            width: 100
            height: 40
        }
    }

    Component {
        id: itemComponent
        Rectangle {}
    }

    Component {
        id: holderComponent
        Item {
            width: 300
            height: 200
            property alias inner: inner
            Item {
                id: inner
                width: 60
                height: 60
            }
        }
    }

    function init() {
        failOnWarning(/.?/);
    }

    function test_releasesPreviousItem() {
        const loader = createTemporaryObject(loaderComponent, testCase);
        const first = createTemporaryObject(itemComponent, testCase);
        const second = createTemporaryObject(itemComponent, testCase);

        loader.contentItem = first;
        compare(first.parent, loader);
        compare(first.width, 100);
        compare(first.height, 40);

        loader.contentItem = second;
        compare(second.parent, loader);
        compare(first.parent, null);
        compare(loader.children.length, 1);
        // Released, not destroyed: still usable elsewhere.
        first.parent = testCase;
        compare(first.parent, testCase);

        loader.contentItem = null;
        compare(loader.children.length, 0);
        compare(second.parent, null);
    }

    // A released item no longer follows the loader's geometry and can be placed anywhere.
    function test_releasedItemIsFree() {
        const loader = createTemporaryObject(loaderComponent, testCase);
        const holder = createTemporaryObject(holderComponent, testCase);
        const item = createTemporaryObject(itemComponent, testCase);
        loader.contentItem = item;
        compare(item.width, 100);

        loader.contentItem = null;
        item.parent = holder.inner;
        item.width = 20;
        item.height = 10;
        compare(item.width, 20);
        compare(item.height, 10);
        loader.width = 150;
        compare(item.width, 20);
    }
}
