// Filled as the windows land.
