// validate_gltf.js - runs the Khronos glTF validator (npm package gltf-validator) over glTF files and prints,
// for each, one summary line (errors, warnings, infos, hints) and a line for every error and warning. The
// external buffers of a .gltf file are read from beside it, by their relative URIs, and validated too.
// Exit status 0 when no file has an error or a warning, 1 otherwise, 2 when the validator is missing.
//   node validate_gltf.js VALIDATOR_PREFIX FILE...
// VALIDATOR_PREFIX is the folder that npm installed the package into (it holds node_modules/).
'use strict';
const fs = require('fs');
const path = require('path');

const [prefix, ...files] = process.argv.slice(2);
let validator;
try {
    validator = require(path.join(path.resolve(prefix), 'node_modules', 'gltf-validator'));
} catch (e) {
    console.error(`validate_gltf: no gltf-validator under ${prefix} (run scripts/setup): ${e.message}`);
    process.exit(2);
}

async function validate(file) {
    const report = await validator.validateBytes(new Uint8Array(fs.readFileSync(file)), {
        uri: path.basename(file),
        maxIssues: 0, // all of them
        externalResourceFunction: (uri) =>
            fs.promises.readFile(path.resolve(path.dirname(file), decodeURIComponent(uri))).then(
                (data) => new Uint8Array(data)),
    });
    const i = report.issues;
    console.log(`${file}: ${i.numErrors} errors, ${i.numWarnings} warnings, ${i.numInfos} infos, ` +
                `${i.numHints} hints (validator ${report.validatorVersion})`);
    for (const m of i.messages) {
        if (m.severity <= 1) console.log(`  ${m.severity === 0 ? 'error' : 'warning'} ${m.code} ${m.pointer || ''}: ${m.message}`);
    }
    return i.numErrors === 0 && i.numWarnings === 0;
}

(async () => {
    let clean = true;
    for (const file of files) {
        try {
            clean = (await validate(file)) && clean;
        } catch (e) {
            console.log(`${file}: the validator failed: ${e}`);
            clean = false;
        }
    }
    process.exit(clean ? 0 : 1);
})();
