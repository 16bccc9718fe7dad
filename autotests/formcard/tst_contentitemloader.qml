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
}
