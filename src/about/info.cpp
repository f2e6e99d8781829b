// about window
