// Anchor for the precompiled-header targets.
