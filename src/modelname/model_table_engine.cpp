// Walks an Intel model table: the conditions of a rule over the resolution
// inputs, then over CPUID values read only when a rule tests them.
#include "core/text.h"
#include "modelname/cpuid_query.h"
#include "modelname/model_rule.h"

namespace quarnex {

namespace {

// CPUID values of the model rules, each leaf executed at its first use.
class CpuidFacts {
public:
    uint32_t leaf1Eax() { return leaf1().eax; }
    uint32_t leaf1Ecx() { return leaf1().ecx; }
    uint32_t leaf6Eax() { return fetch(leaf6_, haveLeaf6_, 6).eax; }
    uint32_t extendedEcx() { return extended().ecx; }
    uint32_t extendedEdx() { return extended().edx; }

private:
    struct Registers {
        uint32_t eax = 0, ebx = 0, ecx = 0, edx = 0;
    };
    static const Registers& fetch(Registers& r, bool& have, uint32_t leaf) {
        if (!have) {
            cpuidQuery(leaf, &r.eax, &r.ebx, &r.ecx, &r.edx);
            have = true;
        }
        return r;
    }
    const Registers& leaf1() { return fetch(leaf1_, haveLeaf1_, 1); }
    const Registers& extended() { return fetch(extended_, haveExtended_, 0x80000001); }

    Registers leaf1_, leaf6_, extended_;
    bool haveLeaf1_ = false, haveLeaf6_ = false, haveExtended_ = false;
};

bool needHolds(Need need, bool value) { return need == Need::any || (need == Need::yes) == value; }

bool bitSet(uint32_t value, unsigned bit) { return ((value >> bit) & 1u) != 0; }

bool textIs(const char* expected, const char* text) { return !expected || equalsIgnoreCase(text, expected); }
bool textIsNot(const char* excluded, const char* text) { return !excluded || !equalsIgnoreCase(text, excluded); }

bool l2Holds(const ModelRule& rule, const char* l2Text) {
    if (!rule.l2[0]) return true;
    for (const char* text : rule.l2) {
        if (text && equalsIgnoreCase(l2Text, text)) return true;
    }
    return false;
}

bool brandHolds(const ModelRule& rule, const char* brandText) {
    for (const char* part : rule.brandHas) {
        if (part && !contains(brandText, part)) return false;
    }
    return true;
}

bool powerHolds(const ModelRule& rule, uint32_t tdpClass) {
    const int64_t value = tdpClass;
    if (rule.powerClass >= 0 && value != rule.powerClass && value != rule.powerClassOr) return false;
    return rule.powerClassNot < 0 || value != rule.powerClassNot;
}

bool graphicsHolds(const ModelRule& rule, uint32_t graphicsDeviceId) {
    if (rule.graphicsId != 0 && graphicsDeviceId != rule.graphicsId) return false;
    for (uint32_t excluded : rule.graphicsIdNot) {
        if (excluded != 0 && graphicsDeviceId == excluded) return false;
    }
    return true;
}

// The conditions over the copied inputs.
bool inputsHold(const ModelRule& r, const ModelNameInputs& in) {
    return textIs(r.package, in.packageText) && textIsNot(r.packageNot, in.packageText) &&
           l2Holds(r, in.l2Text) && textIs(r.l3, in.l3Text) && textIsNot(r.l3Not, in.l3Text) &&
           textIs(r.technology, in.technologyText) && brandHolds(r, in.brandText) &&
           (r.cores == 0 || in.coreCount == r.cores) && (r.coresNot == 0 || in.coreCount != r.coresNot) &&
           (r.threads == 0 || in.threadCount == r.threads) &&
           (r.threadsNot == 0 || in.threadCount != r.threadsNot) &&
           (r.threadsFewerThan == 0 || in.threadCount < r.threadsFewerThan) && powerHolds(r, in.tdpClass) &&
           needHolds(r.unlocked, in.unlockedRatio == 1) &&
           needHolds(r.maxMultiplierMinusOne, in.maxMultiplier == -1) &&
           needHolds(r.ratioFlag, in.perfStatusBit31Clear != 0) && graphicsHolds(r, in.graphicsDeviceId);
}

bool signatureInRange(uint32_t eax) {
    const uint32_t s = eax & 0xFFFFF;
    return s >= 0x700 && s <= 0xFFE;
}

// The conditions over CPUID; a leaf is executed only when a condition of
// this rule reads it.
bool cpuidHolds(const ModelRule& r, CpuidFacts& cpu) {
    if (r.signature != 0 && cpu.leaf1Eax() != r.signature) return false;
    if (r.model != 0 && (cpu.leaf1Eax() & 0xFFFF0) != r.model) return false;
    if (r.signatureLowBits != 0 && (cpu.leaf1Eax() & 0xFFF) != r.signatureLowBits) return false;
    if (r.signatureInRange != Need::any && !needHolds(r.signatureInRange, signatureInRange(cpu.leaf1Eax())))
        return false;
    if (r.dca != Need::any && !needHolds(r.dca, bitSet(cpu.leaf1Ecx(), 18))) return false;
    if (r.cx16 != Need::any && !needHolds(r.cx16, bitSet(cpu.leaf1Ecx(), 13))) return false;
    if (r.smx != Need::any && !needHolds(r.smx, bitSet(cpu.leaf1Ecx(), 6))) return false;
    if (r.vmx != Need::any && !needHolds(r.vmx, bitSet(cpu.leaf1Ecx(), 5))) return false;
    if (r.turbo != Need::any && !needHolds(r.turbo, bitSet(cpu.leaf6Eax(), 1))) return false;
    if (r.xd != Need::any && !needHolds(r.xd, bitSet(cpu.extendedEdx(), 20))) return false;
    if (r.lahf64 != Need::any && !needHolds(r.lahf64, bitSet(cpu.extendedEcx(), 0))) return false;
    return true;
}

size_t firstRule(const ModelTable& table, const ModelNameInputs& inputs, CpuidFacts& cpu) {
    size_t index = 0;
    for (const ModelRule& rule : table.rules) {
        if (inputsHold(rule, inputs) && cpuidHolds(rule, cpu)) return index;
        ++index;
    }
    return index;
}

}  // namespace

const char* pickByExtensions(uint32_t leaf1Ecx, const char* name64, const char* nameXd, const char* namePlain,
                             ModelNameState& state) {
    const char* chosen = namePlain;
    if (bitSet(leaf1Ecx, 13)) {
        chosen = name64;
    } else {
        uint32_t eax = 0, ebx = 0, ecx = 0, edx = 0;
        cpuidQuery(0x80000001, &eax, &ebx, &ecx, &edx);
        if (bitSet(edx, 20)) chosen = nameXd;
    }
    copyText(state.nameWork, chosen);
    return chosen;
}

size_t firstMatchingRule(const ModelTable& table, const ModelNameInputs& inputs) {
    CpuidFacts cpu;
    return firstRule(table, inputs, cpu);
}

const char* runModelTable(const ModelTable& table, ModelNameState& state) {
    CpuidFacts cpu;
    const size_t index = firstRule(table, state.inputs, cpu);
    if (index >= table.rules.size()) return "Intel Unknow";  // unreachable: every table ends with otherwise
    const ModelRule& rule = table.rules[index];
    if (rule.pick[0]) return pickByExtensions(cpu.leaf1Ecx(), rule.pick[0], rule.pick[1], rule.pick[2], state);
    if (rule.designation) copyText(state.nameWork, rule.designation);
    return rule.name;
}

}  // namespace quarnex
