// Reads a playlist with iptv-playlist-parser and prints the number of entries, the same
// output as `kivora-cli show --count`. A leading UTF-8 mark is dropped: the parser's header
// test would refuse the file otherwise.
const fs = require('fs')
const parser = require('iptv-playlist-parser')

const text = fs.readFileSync(process.argv[2], 'utf8').replace(/^\uFEFF/, '')
console.log(parser.parse(text).items.length)
