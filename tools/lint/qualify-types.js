// Merges moc's descriptions of the layers, and gives every base class and property type its namespace.
// moc records them as they are written, and Qt 6.4's tools do not look a bare name up in the enclosing namespace.
const fs = require("fs");

const headers = process.argv.slice(2).flatMap(file => JSON.parse(fs.readFileSync(file, "utf8") || "[]"));
const classes = headers.flatMap(header => header.classes ?? []);
const known = new Set(classes.map(type => type.qualifiedClassName));

function qualify(name, scope) {
    for (const parts = scope.split("::"); parts.length > 0; parts.pop()) {
        const candidate = [...parts, name].join("::");
        if (known.has(candidate))
            return candidate;
    }
    return name;
}

for (const type of classes) {
    const inScope = text => text.replace(/[\w:]+/g, name => qualify(name, type.qualifiedClassName));
    for (const base of type.superClasses ?? [])
        base.name = inScope(base.name);
    for (const property of type.properties ?? [])
        // QML takes a lone text for a list of texts, which qmllint does not know.
        property.type = property.type === "QStringList" ? "QVariant" : inScope(property.type);
}
process.stdout.write(JSON.stringify(headers));
