// The upright and reversed meaning of every card, by card number.

#include "reading/CardCatalogueTexts.h"

namespace {

// Reversed texts that two cards share.
const char kHangedManWorldReversed[] =
    "You may feel dissatisfied with life. A feeling of disappointment depresses you. "
    "There is a lack of achievement that troubles you. Things may be delayed just when they "
    "are about to be completed. Try to overcome frustration and lead a normal life.";
const char kThreesReversed[] =
    "Skillful work is neglected at the cost of cutting costs. Quality of work may be low. "
    "Ambitions may be common place. You may not be sure of the path you have chosen. You may "
    "be suffering from low confidence and enthusiasm. The results are disappointing.";

} // namespace

const CardTexts kCardTexts[78] = {
    // 0 Death
    {"This is the beginning of a new life. You have to start from scratch. You won't get anything easily. Do not give up hope nor wallow in self pity. Give up old habits that you don't like and start a new life. There may be a lot of changes in your life.",
     "The changes in your life may not be pleasant. You may not be ready to face them. This may leave you exhausted mentally as well as physically. This may be a period of stagnation. You may be lethargic and make excuses for your actions."},
    // 1 The Hermit
    {"",
     ""},
    // 2 Judgement
    {"",
     ""},
    // 3 Justice
    {"",
     ""},
    // 4 Strength
    {"",
     ""},
    // 5 Temperance
    {"",
     ""},
    // 6 The Fool
    {"This signifies the beginning of a new journey. You may feel free of worry and ready to follow wherever your curiosity leads. Your trust in life opens doors that caution would keep shut. You may take a leap into the unknown with a light heart and an open mind.",
     "You may be making a bad or rash decision. Your impulsiveness will be the cause of your downfall. Not a good time to start a new venture. You need to exercise patience and discretion."},
    // 7 The Chariot
    {"",
     ""},
    // 8 The Devil
    {"",
     ""},
    // 9 The Emperor
    {"",
     ""},
    // 10 The Empress
    {"",
     ""},
    // 11 The Hanged Man
    {"You may be asked to stop pushing and let events unfold at their own pace. Your willingness to wait turns a standstill into a time of quiet insight. You may see an old problem from an entirely new angle. A sacrifice you make freely now brings a greater reward later.",
     kHangedManWorldReversed},
    // 12 The Hierophant
    {"",
     ""},
    // 13 The High Priestess
    {"",
     ""},
    // 14 The Lovers
    {"",
     ""},
    // 15 The Magician
    {"",
     ""},
    // 16 The Moon
    {"",
     ""},
    // 17 The Star
    {"",
     ""},
    // 18 The Sun
    {"",
     ""},
    // 19 The Tower
    {"",
     ""},
    // 20 The World
    {"You may reach the end of a long road and see your efforts crowned with success. Your life feels whole, and the pieces finally fit together. You may travel far or widen your horizons. This is a time of fulfilment, celebration and well earned recognition.",
     kHangedManWorldReversed},
    // 21 Wheel Fortune
    {"You may have some special gains. Your destiny may be changing and you may face advancement in life. You will have good luck and easy progress. Old problems will end and new beginnings will happen.",
     "Your time may not be so good now. You may face a bout of failures and bad luck. Unexpected events may be responsible for your bad fate. There will be lots of difficulties and unwanted delays."},
    // 22 Two of Cups
    {"",
     ""},
    // 23 Two of Swords
    {"",
     ""},
    // 24 Two of Wands
    {"",
     ""},
    // 25 Three of Cups
    {"",
     ""},
    // 26 Three of Pentacles
    {"You may work well with others and find that your skills are noticed. Your careful planning lays a solid foundation for what you are building. You may gain from the advice of a mentor or an expert. Steady craftsmanship earns you respect and fair payment.",
     kThreesReversed},
    // 27 Three of Swords
    {"You may have to face a painful truth that you can no longer avoid. Your tears are honest and help you let go of an old hurt. You may grieve a loss or a parting, yet the air is cleared. Once the sorrow is spoken aloud, your healing can begin.",
     kThreesReversed},
    // 28 Three of Wands
    {"",
     ""},
    // 29 Four of Cups
    {"",
     ""},
    // 30 Four of Pentacles
    {"",
     ""},
    // 31 Four of Swords
    {"",
     ""},
    // 32 Four of Wands
    {"",
     ""},
    // 33 Five of Cups
    {"",
     ""},
    // 34 Five of Pentacles
    {"",
     ""},
    // 35 Five of Swords
    {"",
     ""},
    // 36 Five of Wands
    {"",
     ""},
    // 37 Six of Cups
    {"",
     ""},
    // 38 Six of Pentacles
    {"",
     ""},
    // 39 Six of Swords
    {"",
     ""},
    // 40 Six of Wands
    {"",
     ""},
    // 41 Seven of Cups
    {"",
     ""},
    // 42 Seven of Pentacles
    {"",
     ""},
    // 43 Seven of Swords
    {"",
     ""},
    // 44 Seven of Wands
    {"",
     ""},
    // 45 Eight of Cups
    {"",
     ""},
    // 46 Eight of Pentacles
    {"",
     ""},
    // 47 Eight of Swords
    {"",
     ""},
    // 48 Eight of Wands
    {"",
     ""},
    // 49 Nine of Cups
    {"",
     ""},
    // 50 Nine of Pentacles
    {"",
     ""},
    // 51 Nine of Swords
    {"",
     ""},
    // 52 Nine of Wands
    {"",
     ""},
    // 53 Ten of Cups
    {"",
     ""},
    // 54 Ten of Pentacles
    {"",
     ""},
    // 55 Ten of Swords
    {"",
     ""},
    // 56 Ten of Wands
    {"",
     ""},
    // 57 Ace of Cups
    {"",
     ""},
    // 58 Ace of Pentacles
    {"",
     ""},
    // 59 Ace of Swords
    {"",
     ""},
    // 60 Ace of Wands
    {"",
     ""},
    // 61 King of Cups
    {"",
     ""},
    // 62 King of Pentacles
    {"",
     ""},
    // 63 King of Swords
    {"",
     ""},
    // 64 King of Wands
    {"",
     ""},
    // 65 Knight of Cups
    {"",
     ""},
    // 66 Knight of Pentacles
    {"",
     ""},
    // 67 Knight of Swords
    {"",
     ""},
    // 68 Knight of Wands
    {"",
     ""},
    // 69 Page of Cups
    {"",
     ""},
    // 70 Page of Pentacles
    {"",
     ""},
    // 71 Page of Swords
    {"",
     ""},
    // 72 Page of Wands
    {"",
     ""},
    // 73 Queen of Cups
    {"",
     ""},
    // 74 Queen of Pentacles
    {"",
     ""},
    // 75 Queen of Swords
    {"",
     ""},
    // 76 Queen of Wands
    {"",
     ""},
    // 77 Two of Pentacles
    {"There is a need for maintaining a good budget and taking care of finances. You may be good at handling multiple tasks. This is the beginning of a new venture where a lot of effort is required. You need to be flexible and highly energetic. This is a symbol of fun and good times.",
     "You may not be able to handle multiple matters. You may spend beyond your means as there is no proper planning. You need to recognize the signs indicating trouble. You may reckless and rash. Projects may not be completed."},
};
