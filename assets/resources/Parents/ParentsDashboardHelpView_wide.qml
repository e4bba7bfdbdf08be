HelpPage { sheetWidth: 1100; sideBySide: true }
