DialogSheet { sheetWidth: 800 }
