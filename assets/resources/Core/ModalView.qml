DialogSheet {}
