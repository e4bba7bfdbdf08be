DialogSheet { sheetWidth: 580; stacked: true }
