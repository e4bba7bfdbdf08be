import Quillby

// Scenery that moves at `rate` times the speed of the pages.
TiledLayer {
    required property SceneObject contents
    required property real rate

    width: contents.width * rate

    WorldParallaxBehaviour {}
}
