// The screen tests' support library: it links the screens layer for them and carries
// their precompiled Qt headers.
