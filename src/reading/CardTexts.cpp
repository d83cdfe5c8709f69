// The upright and reversed meaning of every card, by card number.

#include "reading/CardCatalogueTexts.h"

namespace {

// Reversed texts that two cards share.
const char kHangedManWorldReversed[] =
    "You may feel dissatisfied with life. A feeling of disappointment depresses you. There "
    "is a lack of achievement that troubles you. Things may be delayed just when they are "
    "about to be completed. Try to overcome frustration and lead a normal life.";
// Serves as the reversed text of two entries in the table below: 26 (Three of Pentacles) and 27
// (Three of Swords). The other two threes, 25 (Three of Cups) and 28 (Three of Wands), have their
// own reversed texts, so an edit here changes exactly those two readings. The adjacent literals
// are joined by the compiler into one string, so each piece except the last must end with a space.
// For example, "Quality of work may be low. " followed by "Ambitions may be" reads correctly only
// because of that trailing space.
const char kThreesReversed[] =
    "Skillful work is neglected at the cost of cutting costs. Quality of work may be low. "
    "Ambitions may be common place. You may not be sure of the path you have chosen. You may "
    "be suffering from low confidence and enthusiasm. The results are disappointing.";

} // namespace

// Each entry's position is its card number, so entry 0 holds Death and entry 77 holds Two of
// Pentacles, not a conventional deck order. Inserting, removing or reordering an entry silently
// shifts the meaning of every later card; the "// N Name" comments only describe positions and are
// not checked. Within an entry the upright text comes first, then the reversed text. Entries 11
// and 20 take their reversed text from kHangedManWorldReversed, and entries 26 and 27 take theirs
// from kThreesReversed. Because the size is fixed at 78, too many initializers fail to compile,
// but too few leave the trailing entries value-initialized with no error. Nothing here checks the
// index, so a caller must keep it within 0 to 77.
const CardTexts kCardTexts[78] = {
    // 0 Death
    {"This is the beginning of a new life. You have to start from scratch. You won't get "
     "anything easily. Do not give up hope nor wallow in self pity. Give up old habits that "
     "you don't like and start a new life. There may be a lot of changes in your life.",
     "The changes in your life may not be pleasant. You may not be ready to face them. This "
     "may leave you exhausted mentally as well as physically. This may be a period of "
     "stagnation. You may be lethargic and make excuses for your actions."},
    // 1 The Hermit
    {"You may feel the need to step back from the noise around you and look within. Your "
     "answers lie in quiet reflection rather than in the opinions of others. You may find a "
     "wise guide, or become one for someone else. Time spent alone now gives you the clarity "
     "you have been seeking.",
     "You may be cutting yourself off from the people who care about you. Your solitude has "
     "turned into loneliness, and it feeds your doubts. You may refuse good advice out of "
     "pride or suspicion. Too much brooding keeps you stuck in your own head. Reach out "
     "before the distance becomes hard to cross."},
    // 2 Judgement
    {"You may hear a clear call to rise and begin again. Your past mistakes can be forgiven, "
     "and you can forgive yourself too. A time of honest reckoning brings a fresh start. You "
     "may suddenly understand what your life is meant to be about. Answer that call without "
     "fear.",
     "You may judge yourself far too harshly and stay trapped by old guilt. Your refusal to "
     "learn from the past makes you repeat it. You may ignore an inner voice that urges you "
     "to change. Fear of being judged by others holds you back. A decision you keep "
     "postponing may be taken out of your hands."},
    // 3 Justice
    {"You may receive a fair outcome in a matter that has weighed on you. Your honesty and "
     "sense of balance will be rewarded. Every action brings its own result, and you now reap "
     "what you have sown. Legal papers, contracts and agreements tend to go your way. You may "
     "be called on to make a just and careful decision.",
     "You may be treated unfairly or find the scales tipped against you. Your own dishonesty, "
     "or that of someone close, may come to light. You may try to dodge responsibility for "
     "what you have done. Legal matters may drag on or end badly. Be truthful with yourself "
     "before you blame others."},
    // 4 Strength
    {"You may discover more courage in yourself than you ever knew you had. Your patience and "
     "gentleness can calm a situation that force would only make worse. You are able to "
     "master your fears and your passions alike. Quiet confidence wins you the respect of "
     "others. Your kindness is a strength, not a weakness.",
     "You may doubt your own abilities and feel too weak to cope. Your fears and angry "
     "outbursts seem to run your life. You may give in to bad habits instead of facing them. "
     "A lack of self belief makes small problems look huge. You need to rebuild your "
     "confidence one small step at a time."},
    // 5 Temperance
    {"You may find a happy middle path between two extremes. Your calm and patient manner "
     "helps you blend different people and ideas into something that works. Moderation in "
     "food, work and feelings keeps you healthy. You have a clear sense of purpose and you "
     "are in no hurry. Good things come to you in their own time.",
     "You may be swinging between extremes and losing your sense of balance. Your life may be "
     "full of excess, whether in eating, drinking, spending or working. Quarrels arise when "
     "you cannot meet others halfway. You may rush things that need time to mature. Restore "
     "your inner calm before you act."},
    // 6 The Fool
    {"This signifies the beginning of a new journey. You may feel free of worry and ready to "
     "follow wherever your curiosity leads. Your trust in life opens doors that caution would "
     "keep shut. You may take a leap into the unknown with a light heart and an open mind.",
     "You may be making a bad or rash decision. Your impulsiveness will be the cause of your "
     "downfall. Not a good time to start a new venture. You need to exercise patience and "
     "discretion."},
    // 7 The Chariot
    {"You may win a hard fought battle through sheer willpower. Your focus and discipline "
     "keep opposing forces under control. You are moving forward with confidence and a clear "
     "aim. A journey or a move may bring you success. Victory belongs to you if you hold the "
     "reins firmly.",
     "You may feel pulled in several directions at once and get nowhere. Your drive has "
     "turned into aggression, or it has faded away altogether. You may lose control of a "
     "situation you thought you were steering. Obstacles block the road you had planned to "
     "take. Stop, regain your bearings, and only then move on."},
    // 8 The Devil
    {"You may feel a strong pull toward pleasure, money or passion. Your ambitions in the "
     "material world can bring real gains if you stay aware of their cost. You may notice a "
     "habit or attachment that has begun to hold you. The chains are looser than they look. "
     "Knowing what binds you is the first step to choosing freely.",
     "You may be caught in an unhealthy habit, an obsession or a controlling relationship. "
     "Your fears keep you tied to something that harms you. You may feel powerless and blame "
     "others for your situation. Greed or jealousy can lead you into bad decisions. You need "
     "honest help to break free."},
    // 9 The Emperor
    {"You may take charge of your affairs with authority and calm judgement. Your sense of "
     "order and structure brings stability to your home and work. A powerful man or father "
     "figure may support you. You are able to lead others and earn their trust. Firm rules "
     "and clear plans serve you well now.",
     "You may be facing someone who is domineering, rigid or cruel. Your own stubbornness may "
     "make you a tyrant to those around you. You may lack the discipline to finish what you "
     "have started. Authority figures could stand in your way. Control for its own sake leads "
     "only to resentment."},
    // 10 The Empress
    {"You may enjoy a time of abundance, comfort and growth. Your creativity flows freely and "
     "your projects bear fruit. You are nurturing toward others and feel close to nature. A "
     "pregnancy, a birth or a flourishing home life may be indicated. Beauty and pleasure "
     "surround you.",
     "You may feel blocked in your creativity and cut off from your own needs. Your care for "
     "others may have turned into smothering or dependence. You may neglect your body, your "
     "home or your appearance. A lack of growth leaves you feeling empty and unloved. Nurture "
     "yourself before you try to nurture anyone else."},
    // 11 The Hanged Man
    {"You may be asked to stop pushing and let events unfold at their own pace. Your "
     "willingness to wait turns a standstill into a time of quiet insight. You may see an old "
     "problem from an entirely new angle. A sacrifice you make freely now brings a greater "
     "reward later.",
     kHangedManWorldReversed},
    // 12 The Hierophant
    {"You may seek guidance from a teacher, a mentor or a respected institution. Your respect "
     "for tradition gives you a firm place in your community. You may take part in a ceremony "
     "such as a wedding or a formal ritual. Learning from those who have walked the path "
     "before you is wise. You feel a sense of belonging.",
     "You may feel restricted by rules, customs or beliefs that no longer fit you. Your "
     "rebellion may be justified, yet it may also leave you without support. You may receive "
     "bad advice from someone who claims authority. Blind obedience can lead you astray. "
     "Question dogma, but do not throw away everything you have learned."},
    // 13 The High Priestess
    {"You may sense that there is more going on than meets the eye. Your intuition is sharp, "
     "so listen to your inner voice. Secrets may be revealed to you through dreams or quiet "
     "moments. Keep your own counsel for now and do not share everything. You may be drawn to "
     "study mystical or hidden knowledge.",
     "You may be ignoring your intuition and relying only on surface appearances. Your "
     "feelings are hidden even from yourself. Secrets and gossip surround you and someone may "
     "not be what they seem. You may feel cut off from your spiritual side. Withdrawal and "
     "silence may be used against you."},
    // 14 The Lovers
    {"You may be entering a loving and harmonious relationship. Your values and those of your "
     "partner are in tune. You may face an important choice that should come from the heart. "
     "Love, attraction and deep friendship bring you joy. When you follow what you truly "
     "believe in, you choose well.",
     "You may be in a relationship that has lost its harmony. Your values clash with those of "
     "someone close to you. You may be tempted into a choice you know is wrong. Arguments, "
     "mistrust and infidelity are possible. You may be avoiding responsibility for a decision "
     "you have made."},
    // 15 The Magician
    {"You may have all the tools you need to turn an idea into reality. Your skill, willpower "
     "and resourcefulness are at their peak. This is an excellent time to begin a new "
     "enterprise. You can influence people with your words and your confidence. Focus your "
     "energy and you will make things happen.",
     "You may be wasting your talents or using them to deceive. Your plans may lack substance "
     "and fall apart. Someone around you may be a trickster who manipulates for selfish gain. "
     "Your willpower fails you just when you need it most. Poor planning ruins what could "
     "have been a fine idea."},
    // 16 The Moon
    {"You may find yourself in a time of dreams, imagination and strong intuition. Your "
     "instincts can guide you through a situation that is not yet clear. Things are not quite "
     "what they seem, so move slowly. You may have vivid dreams that carry a message. Trust "
     "your feelings while the path is lit only by moonlight.",
     "You may be deceived or misled by someone you trust. Your fears and anxieties grow "
     "larger than the facts warrant. Confusion clouds your judgement and you cannot see the "
     "way ahead. You may be deceiving yourself about a person or a plan. Hidden enemies may "
     "be at work."},
    // 17 The Star
    {"You may feel renewed hope after a difficult time. Your wounds begin to heal and your "
     "spirit is lifted. Inspiration comes to you easily and you feel at peace. You may be "
     "guided toward a bright future. Your faith in yourself and in life is restored.",
     "You may feel that hope has left you and nothing will get better. Your faith in yourself "
     "is shaken. You may be discouraged by setbacks and unable to see any way forward. A lack "
     "of inspiration leaves your days dull and grey. Do not let despair blind you to the help "
     "that is available."},
    // 18 The Sun
    {"You may enjoy a period of joy, success and good health. Your warmth and optimism draw "
     "people to you. Achievements come easily and your efforts are recognised. Children, or a "
     "childlike sense of fun, bring you happiness. You may feel full of energy and confidence.",
     "You may feel that a cloud has passed over your happiness for a while. Your enthusiasm "
     "is dampened by delays or small failures. You may become overconfident and careless. "
     "Success may be smaller than you had hoped for. You could be blind to problems that "
     "others see plainly."},
    // 19 The Tower
    {"You may experience a sudden change that shakes your world. Your false beliefs and "
     "unstable plans may come crashing down. This upheaval clears the ground so that you can "
     "build on something true. A flash of insight may show you what you have been avoiding. "
     "You may feel freed once the dust settles.",
     "You may be clinging to a situation that is already falling apart. Your fear of change "
     "only prolongs the crisis. You may suffer a sudden loss, a shock or a collapse of your "
     "plans. Disaster may be narrowly avoided, but the strain is great. The longer you "
     "resist, the slower and more painful the breakdown becomes."},
    // 20 The World
    {"You may reach the end of a long road and see your efforts crowned with success. Your "
     "life feels whole, and the pieces finally fit together. You may travel far or widen your "
     "horizons. This is a time of fulfilment, celebration and well earned recognition.",
     kHangedManWorldReversed},
    // 21 Wheel Fortune
    {"You may have some special gains. Your destiny may be changing and you may face "
     "advancement in life. You will have good luck and easy progress. Old problems will end "
     "and new beginnings will happen.",
     "Your time may not be so good now. You may face a bout of failures and bad luck. "
     "Unexpected events may be responsible for your bad fate. There will be lots of "
     "difficulties and unwanted delays."},
    // 22 Two of Cups
    {"You may meet someone who feels like a true match for you. Your feelings are returned in "
     "equal measure. A partnership, friendship or romance is sealed with mutual respect. Old "
     "quarrels can be mended through kindness. You and another person are drawn together by "
     "real affection.",
     "You may feel that the give and take in a relationship has become one sided. Your trust "
     "in a partner is shaken. A break up, a quarrel or a cooling of affection is possible. "
     "You may be attracted to someone who does not share your values. Communication has "
     "broken down and needs to be repaired."},
    // 23 Two of Swords
    {"You may stand at a crossroads where two options seem equally weighted. Your mind is "
     "calm enough to consider both sides carefully. A truce or a temporary peace may hold for "
     "now. You may need to remove the blindfold and look at the facts. A balanced decision "
     "will come once you trust yourself.",
     "You may be so torn between two choices that you cannot move. Your indecision causes "
     "anxiety and confusion. You may be overwhelmed by information or conflicting advice. "
     "Lies or hidden facts may come to light. Avoiding a decision only makes the situation "
     "worse."},
    // 24 Two of Wands
    {"You may be planning your next move with the whole world in view. Your ambitions are "
     "growing beyond your present surroundings. A decision to travel, expand or explore may "
     "be near. You have the power to shape your future. Bold plans made now can carry you far.",
     "You may be afraid to leave the safety of what you know. Your plans lack direction or "
     "are poorly thought out. You may play it safe and miss a bigger opportunity. "
     "Restlessness and frustration grow when you do not act. A partnership or a venture may "
     "stall before it begins."},
    // 25 Three of Cups
    {"You may have good reason to celebrate with friends and family. Your social life is "
     "lively and full of laughter. A wedding, a party or a happy reunion may be coming. You "
     "can count on the support of people who care about you. Shared joy is doubled joy.",
     "You may be overdoing the parties, the food or the drink. Your friendships may suffer "
     "from gossip or a third person coming between you. You may feel left out of a group you "
     "once belonged to. Fun has become a way of escaping your problems. A celebration may be "
     "cancelled or spoiled."},
    // 26 Three of Pentacles
    {"You may work well with others and find that your skills are noticed. Your careful "
     "planning lays a solid foundation for what you are building. You may gain from the "
     "advice of a mentor or an expert. Steady craftsmanship earns you respect and fair "
     "payment.",
     kThreesReversed},
    // 27 Three of Swords
    {"You may have to face a painful truth that you can no longer avoid. Your tears are "
     "honest and help you let go of an old hurt. You may grieve a loss or a parting, yet the "
     "air is cleared. Once the sorrow is spoken aloud, your healing can begin.",
     kThreesReversed},
    // 28 Three of Wands
    {"You may see your efforts begin to bear fruit. Your ships are coming in and "
     "opportunities open up abroad or far from home. You are looking ahead with foresight and "
     "confidence. Trade, travel or expansion may bring you success. Your plans are moving "
     "forward as hoped.",
     "You may face delays and obstacles that hold up your plans. Your expectations may have "
     "been too high. You may lack the foresight to see problems coming. Help you were waiting "
     "for may not arrive. Disappointment follows when you look too far ahead and neglect what "
     "is near."},
    // 29 Four of Cups
    {"You may withdraw for a while to think about what you really want. Your feelings need "
     "time to settle before you act. An offer may be held out to you that you have not yet "
     "noticed. You may be re-evaluating what truly brings you satisfaction. Meditation and "
     "quiet reflection help you now.",
     "You may be so wrapped up in your own discontent that you miss a golden chance. Your "
     "boredom and apathy drain the colour from your days. You may sulk or turn away from "
     "people who try to help. Self absorption keeps you stuck. You may regret refusing an "
     "offer you were too listless to consider."},
    // 30 Four of Pentacles
    {"You may be saving money and building a secure base for the future. Your careful "
     "handling of resources gives you stability. You know the value of what you own and guard "
     "it well. A cautious approach protects you from loss. You may hold on to what you have "
     "built.",
     "You may be clinging too tightly to money, possessions or people. Your fear of loss "
     "makes you mean and possessive. You may refuse to share or to take any risk at all. "
     "Greed blocks the flow of good things into your life. You may lose what you hoard so "
     "carefully."},
    // 31 Four of Swords
    {"You may need a period of rest and recovery after a struggle. Your mind and body will "
     "heal if you give them time. Quiet contemplation helps you restore your strength. You "
     "may retreat from the world for a while. A short break now prevents a longer breakdown "
     "later.",
     "You may be exhausted but unable to rest. Your restlessness and anxiety keep you from "
     "recovering. You may be heading toward burnout. An illness may force you to stop whether "
     "you like it or not. You may feel stuck and cut off from the world."},
    // 32 Four of Wands
    {"You may have cause for celebration and a joyful homecoming. Your home life is happy and "
     "stable. A wedding, a housewarming or a family gathering may be coming. Harmony and a "
     "deep sense of belonging surround you. Hard work brings a well deserved time of rest and "
     "festivity.",
     "You may feel unwelcome or unsettled in your own home. Your plans for a celebration may "
     "fall through. You may quarrel with family members or feel unsupported by them. "
     "Instability disturbs a time that should be peaceful. A move or change at home may be "
     "stressful."},
    // 33 Five of Cups
    {"You may be mourning a loss or a disappointment that hurts deeply. Your grief is real "
     "and deserves to be felt. Yet not everything is gone, and there is still something of "
     "value left to you. Once you turn around, you will see what remains. You can learn from "
     "regret and move forward.",
     "You may be unable to let go of the past and keep reliving your losses. Your sorrow has "
     "turned into bitterness and self pity. You may blame yourself or others for what cannot "
     "be undone. A refusal to accept help isolates you further. Your heart stays closed to "
     "the good that remains."},
    // 34 Five of Pentacles
    {"You may be going through a lean time, yet help is closer than you think. Your "
     "difficulties are temporary and will pass. You may find comfort in the company of others "
     "who share your hardship. Asking for support is not a sign of weakness. A door to "
     "shelter stands open if you look for it.",
     "You may be suffering financial loss, poverty or ill health. Your worries keep you awake "
     "at night. You may feel shut out and alone in your troubles. Pride may stop you from "
     "accepting the help you need. Unemployment or debt may weigh heavily on you."},
    // 35 Five of Swords
    {"You may need to choose your battles wisely. Your victory may come at a price, so weigh "
     "whether it is worth it. Knowing when to walk away is a strength. You may learn an "
     "important lesson from a conflict. Defending your interests is fine, provided you play "
     "fair.",
     "You may be involved in a conflict where no one really wins. Your desire to win at all "
     "costs may harm your relationships. You may feel humiliated, betrayed or defeated. "
     "Underhand tactics may be used against you. Resentment lingers long after the argument "
     "is over."},
    // 36 Five of Wands
    {"You may find yourself among lively competition and strong opinions. Your skills are "
     "sharpened by a healthy rivalry. Disagreement can lead to better ideas if it stays "
     "friendly. You may need to make yourself heard among many contenders. Keep your sense of "
     "humour while others jostle for position.",
     "You may be caught up in petty quarrels and constant bickering. Your efforts are wasted "
     "in conflicts that lead nowhere. You may avoid a necessary confrontation and let tension "
     "simmer. Infighting or jealousy may spoil teamwork. Tempers flare over trivial matters."},
    // 37 Six of Cups
    {"You may enjoy happy memories of childhood or of a simpler time. Your old friends or "
     "first loves may reappear in your life. Innocence and kindness bring you comfort. You "
     "may receive a gift or a visit from someone from your past. Playfulness and goodwill "
     "lift your spirits.",
     "You may be living in the past and refusing to face the present. Your nostalgia makes "
     "you idealise things that were never as good as you remember. You may be naive about "
     "someone's intentions. Old family patterns could be holding you back. Growing up means "
     "letting some memories rest."},
    // 38 Six of Pentacles
    {"You may receive help, a gift or a loan just when you need it. Your generosity toward "
     "others comes back to you. You are in a position to share what you have. Giving and "
     "receiving are in fair balance. Charity, fair wages or a kind sponsor may improve your "
     "situation.",
     "You may find that gifts come with strings attached. Your generosity may be taken "
     "advantage of. You may fall into debt or depend on the goodwill of others. Someone may "
     "use money to gain power over you. An unequal exchange leaves you feeling cheated."},
    // 39 Six of Swords
    {"You may be moving away from a difficult situation toward calmer waters. Your troubles "
     "are behind you and better times lie ahead. A journey, a move or a change of scene may "
     "help you heal. You are making the transition with quiet determination. Peace slowly "
     "returns to your life.",
     "You may find it impossible to leave a painful situation behind. Your past troubles "
     "follow you wherever you go. You may resist a change that would do you good. Travel "
     "plans may be disrupted or delayed. You are carrying emotional baggage that slows you "
     "down."},
    // 40 Six of Wands
    {"You may enjoy victory and public recognition for your achievements. Your confidence "
     "grows as others praise your efforts. Good news or a promotion may arrive. You are "
     "leading the way and others are happy to follow. Success is sweet and well deserved.",
     "You may feel that your efforts go unrecognised. Your pride may lead to a fall from "
     "grace. You may become arrogant or depend too much on the approval of others. A hoped "
     "for success may be delayed or snatched away. Disloyal friends may turn against you."},
    // 41 Seven of Cups
    {"You may have many attractive options spread out before you. Your imagination is rich "
     "and full of dreams. Some choices are real and some are only wishes, so examine each "
     "one. You may need to decide which dream is worth pursuing. Creative visions can lead to "
     "wonderful things when you ground them in reality.",
     "You may be lost in fantasies and wishful thinking. Your choices are confusing and none "
     "of them seems right. You may be deceived by appearances or promises that are too good "
     "to be true. Your energy is scattered across too many directions. A lack of focus may "
     "cost you a real opportunity."},
    // 42 Seven of Pentacles
    {"You may pause to look at the results of your hard work. Your patience is beginning to "
     "pay off, though the harvest is not yet complete. You may weigh whether to keep going or "
     "change your approach. Long term investments need time to grow. Careful assessment now "
     "leads to better rewards later.",
     "You may feel that all your efforts have brought little reward. Your impatience tempts "
     "you to give up too soon. You may have invested time or money in the wrong place. "
     "Anxiety about the future clouds your judgement. Poor returns leave you frustrated and "
     "discouraged."},
    // 43 Seven of Swords
    {"You may need to act with tact and cunning to get what you want. Your resourcefulness "
     "lets you find a clever way around an obstacle. You may prefer to work alone and keep "
     "your plans to yourself. Strategy serves you better than open confrontation. Be discreet "
     "and think ahead.",
     "You may be deceived, cheated or robbed. Your own deceptions may be found out. You may "
     "be trying to get away with something that troubles your conscience. Someone close may "
     "be acting behind your back. Trickery brings only short lived gains."},
    // 44 Seven of Wands
    {"You may have to stand firm and defend your position against opposition. Your courage "
     "and perseverance keep you on top. You have the advantage, even though you are "
     "challenged from many sides. Conviction gives you strength. Hold your ground and do not "
     "back down.",
     "You may feel overwhelmed by challenges and ready to give up. Your energy is worn down "
     "by constant opposition. You may doubt yourself and lose your advantage. Defensiveness "
     "makes you see enemies everywhere. You may retreat when you should have stood firm."},
    // 45 Eight of Cups
    {"You may decide to walk away from something that no longer fulfils you. Your search for "
     "deeper meaning leads you to leave comfort behind. It takes courage to abandon what you "
     "have worked for, yet you know it is time. You may set out on a journey of the spirit. "
     "Moving on opens the door to something better.",
     "You may be staying in a situation that leaves you empty because you fear the unknown. "
     "Your restlessness drives you to drift from one thing to another without purpose. You "
     "may walk away too soon or not at all. Indecision keeps you trapped. You may abandon "
     "something worth keeping out of mere boredom."},
    // 46 Eight of Pentacles
    {"You may be working hard to master a new skill or trade. Your diligence and attention to "
     "detail bring steady progress. You may be an apprentice, a student or a dedicated "
     "craftsman. Each task you complete adds to your expertise. Repetition and practice make "
     "you excellent at what you do.",
     "You may be stuck in dull, repetitive work that brings no satisfaction. Your "
     "perfectionism may keep you from finishing anything. You may cut corners and produce "
     "careless results. A lack of ambition or focus holds you back. Your talents are wasted "
     "on work that does not suit you."},
    // 47 Eight of Swords
    {"You may feel restricted, yet the bonds that hold you are looser than they seem. Your "
     "way out becomes clear as soon as you stop listening to your fears. You have more "
     "freedom and more choices than you think. A change in your thinking can release you. "
     "Step by step you can walk free.",
     "You may feel trapped, helpless and unable to escape. Your anxiety makes you see "
     "yourself as a victim. You may be paralysed by fear or by the opinions of others. "
     "Negative thoughts build a prison around you. You may refuse help that could set you "
     "free."},
    // 48 Eight of Wands
    {"You may see events move forward at great speed. Your plans take off and news arrives "
     "quickly. Travel, letters or messages may bring good tidings. You are in the flow and "
     "things fall into place. Act swiftly while the momentum is with you.",
     "You may suffer frustrating delays and stalled plans. Your haste may cause mistakes or "
     "misunderstandings. You may receive bad news or no news at all. Travel may be cancelled "
     "or disrupted. Rushing into things only creates more confusion."},
    // 49 Nine of Cups
    {"You may get your wish, so be careful what you ask for. Your contentment and "
     "satisfaction are well deserved. Comfort, pleasure and emotional well being mark this "
     "period. You may feel proud of what you have achieved. Good food, good company and good "
     "fortune are yours.",
     "You may have everything you wanted and still feel unsatisfied. Your appetite for "
     "pleasure may lead to overindulgence. You may come across as smug or self satisfied. A "
     "wish may come true in a way that disappoints you. Material comfort cannot fill an inner "
     "emptiness."},
    // 50 Nine of Pentacles
    {"You may enjoy financial independence and the comforts you have earned. Your discipline "
     "and self reliance bring you a graceful and refined life. You can take pleasure in your "
     "home, your garden and your surroundings. Your success is the fruit of your own labour. "
     "You are self sufficient and secure.",
     "You may be working so hard that you have no time to enjoy what you earn. Your "
     "independence may be threatened by financial setbacks. You may rely on others for money "
     "or for your sense of worth. Superficial values may lead you to buy beyond your means. "
     "You may feel lonely in the middle of your comforts."},
    // 51 Nine of Swords
    {"You may be troubled by worries that seem larger at night than by day. Your fears are "
     "mostly in your mind and may never come true. Speaking about your anxieties will lessen "
     "their hold. You may need to seek support from a friend or a counsellor. Morning brings "
     "a clearer view.",
     "You may be consumed by guilt, despair and sleepless nights. Your anxiety feeds on "
     "itself and grows worse. You may dwell on mistakes until they haunt you. Nightmares or "
     "depression may weigh on your mind. You need help to stop this downward spiral."},
    // 52 Nine of Wands
    {"You may be tired, but you still have the strength to see things through. Your "
     "resilience has carried you through many battles. You are wise to protect yourself and "
     "set firm boundaries. One last effort is needed before you reach your goal. Persistence "
     "will pay off.",
     "You may be exhausted and suspicious of everyone around you. Your defensiveness keeps "
     "others away even when they want to help. You may believe the struggle will never end. "
     "Stubbornness may stop you from changing tactics. You may be close to giving up just "
     "before the finish line."},
    // 53 Ten of Cups
    {"You may enjoy deep happiness in your family and home life. Your relationships are "
     "loving, stable and full of harmony. A dream of lasting contentment comes true. You may "
     "feel blessed by the people around you. Peace and emotional fulfilment fill your days.",
     "You may face quarrels and unrest within your family. Your home no longer feels like a "
     "safe haven. You may feel disconnected from those you love. A relationship may not live "
     "up to the ideal you had imagined. Broken promises disturb the peace of your household."},
    // 54 Ten of Pentacles
    {"You may enjoy lasting wealth and security within your family. Your hard work builds a "
     "legacy for future generations. An inheritance, property or family business may benefit "
     "you. Traditions and family ties give you a strong foundation. You may feel settled and "
     "prosperous.",
     "You may face quarrels in the family over money or property. Your financial security may "
     "be threatened by a sudden loss. You may lose an inheritance or be burdened by family "
     "debts. Old family ties may break. Your reputation or your standing in the community may "
     "suffer."},
    // 55 Ten of Swords
    {"You may have reached the lowest point, and from here things can only improve. Your "
     "suffering is coming to an end. An ending, however painful, clears the way for a new "
     "dawn. You may finally accept that something is over. Once you let go, you can begin to "
     "rebuild.",
     "You may be unwilling to accept that a painful chapter has closed. Your wounds keep "
     "reopening because you will not let them heal. You may feel betrayed, stabbed in the "
     "back or utterly defeated. Ruin or collapse may come after long warning signs. You may "
     "play the martyr and refuse to rise again."},
    // 56 Ten of Wands
    {"You may be carrying heavy responsibilities, but the end is in sight. Your hard work and "
     "commitment will see you through. You may have taken on a lot, and you are strong enough "
     "to bear it. Success comes through effort and endurance. Soon you will be able to put "
     "your burden down.",
     "You may be weighed down by more than you can carry. Your refusal to delegate leads to "
     "exhaustion. You may feel crushed by duties and obligations. Stress may harm your health "
     "if you do not lighten your load. You may collapse under the strain of too many "
     "commitments."},
    // 57 Ace of Cups
    {"You may be filled with new love, compassion and emotional renewal. Your heart is open "
     "and your feelings overflow. A new relationship, a friendship or the birth of a child "
     "may be indicated. You may experience a spiritual awakening. Your capacity to give and "
     "receive love is at its greatest.",
     "You may be holding back your feelings or pushing love away. Your emotions are blocked "
     "and you feel empty inside. You may be disappointed in love or unable to trust. Sadness "
     "drains your energy. A new relationship may get off to an unhappy start."},
    // 58 Ace of Pentacles
    {"You may receive a new opportunity for money, work or material success. Your ideas can "
     "now take solid form. A new job, an investment or a gift of money may come your way. You "
     "are building prosperity on firm ground. Good health and practical abundance are within "
     "reach.",
     "You may miss a financial opportunity through poor planning. Your greed or carelessness "
     "may lead you to lose money. A promising deal may fall through at the last moment. You "
     "may put too much faith in material things. Hasty spending undermines your security."},
    // 59 Ace of Swords
    {"You may experience a breakthrough in your thinking. Your mind is sharp and you see the "
     "truth clearly. A new idea or a clear decision cuts through confusion. You have the "
     "mental strength to overcome obstacles. Justice and truth are on your side.",
     "You may be confused and unable to think clearly. Your words may be harsh or used as "
     "weapons against others. You may misuse your power or authority. A plan may fail because "
     "it was poorly thought through. Clouded judgement leads you into mistakes."},
    // 60 Ace of Wands
    {"You may feel a spark of inspiration that sets your heart alight. Your energy and "
     "enthusiasm are ready to launch a new venture. A creative project, a new job or an "
     "exciting adventure may begin. You have great potential waiting to be used. Seize the "
     "moment and act on your ideas.",
     "You may lack motivation or direction for your plans. Your new venture may be delayed or "
     "get off to a false start. You may feel creatively blocked and frustrated. Ideas come to "
     "nothing when they are not acted upon. Lost enthusiasm dims what could have been "
     "exciting."},
    // 61 King of Cups
    {"You may meet a kind, wise and emotionally balanced man. Your own calm and compassion "
     "help you handle difficult feelings with grace. You are able to listen well and give "
     "sound advice. Diplomacy helps you resolve conflicts. You remain steady even when others "
     "around you are in turmoil.",
     "You may be dealing with someone who is moody, manipulative or emotionally cold. Your "
     "own feelings may swing wildly and unsettle others. You may use charm to get your way. "
     "Emotional blackmail or secret addictions may be present. You may bottle up your "
     "feelings until they explode."},
    // 62 King of Pentacles
    {"You may succeed in business and enjoy financial stability. Your practical wisdom and "
     "steady leadership inspire trust. A wealthy, reliable and generous man may help you. You "
     "are able to make money grow through sensible decisions. Your efforts bring security to "
     "yourself and your family.",
     "You may be obsessed with wealth and status. Your stubbornness blinds you to better ways "
     "of doing things. You may make poor financial decisions or gamble away your security. A "
     "greedy or corrupt person may try to use you. Material success may come at the cost of "
     "your integrity."},
    // 63 King of Swords
    {"You may meet a wise, fair and clear thinking man in a position of authority. Your logic "
     "and intellect help you make sound decisions. You value truth and speak it plainly. "
     "Professional advice from a lawyer, doctor or expert may help you. You can judge a "
     "situation impartially.",
     "You may have to deal with someone who uses power cruelly or manipulates the truth. Your "
     "own thinking may become cold and calculating. You may be harsh, critical or unjust "
     "toward others. Legal decisions may go against you. Intellect without compassion turns "
     "into tyranny."},
    // 64 King of Wands
    {"You may show natural leadership and inspire others with your vision. Your boldness and "
     "charisma carry people along with you. You are an entrepreneur at heart and ready to "
     "take risks. A confident, energetic man may support your plans. Long term goals are "
     "within your reach.",
     "You may become impulsive, arrogant or overbearing. Your expectations of others may be "
     "unrealistically high. You may act on a whim and regret it later. A domineering man may "
     "try to control you. Your ruthless ambition could alienate those who support you."},
    // 65 Knight of Cups
    {"You may receive an invitation, a proposal or a romantic offer. Your charm and "
     "imagination make you attractive to others. You are following your heart and your "
     "ideals. A messenger of love or good news may arrive. You may be swept off your feet by "
     "romance.",
     "You may be let down by someone who promised more than they could give. Your moods "
     "change quickly and you may be jealous or possessive. You may chase an impossible ideal. "
     "An offer may turn out to be hollow. Daydreaming keeps you from facing real life."},
    // 66 Knight of Pentacles
    {"You may make slow but sure progress through hard work and routine. Your reliability "
     "earns the trust of employers and loved ones. You are patient, methodical and "
     "responsible. Steady effort brings lasting results. You may not be exciting, but you can "
     "always be counted on.",
     "You may feel bored, stuck in a rut or weighed down by routine. Your stubbornness makes "
     "you resist any change. You may become lazy and neglect your duties. Work may pile up "
     "while you drag your feet. Caution has turned into inertia."},
    // 67 Knight of Swords
    {"You may charge ahead to reach your goals with great speed and ambition. Your mind is "
     "quick and your words are sharp. You are not afraid to fight for what you believe in. "
     "Bold, decisive action brings results. You may defend someone who cannot defend "
     "themselves.",
     "You may rush into action without thinking about the consequences. Your tactlessness and "
     "aggression hurt the people around you. You may start many things and finish none of "
     "them. Impatience leads to careless mistakes. You may be bullied by someone headstrong, "
     "or become a bully yourself."},
    // 68 Knight of Wands
    {"You may dash off on an adventure full of energy and passion. Your enthusiasm is "
     "catching and your courage is high. A journey, a change of home or a daring new project "
     "may be ahead. You act quickly and fearlessly. Charm and confidence make you hard to "
     "resist.",
     "You may rush into things and leave a trail of unfinished tasks. Your temper may flare "
     "at the slightest delay. You may be reckless and careless of the feelings of others. "
     "Frustration grows when plans do not move fast enough. A journey may be delayed or go "
     "badly."},
    // 69 Page of Cups
    {"You may receive a message of love, a creative idea or happy news. Your sensitivity and "
     "curiosity open you to new feelings. You may discover a gift for art, music or poetry. A "
     "young person or a new friendship may bring you joy. Let yourself be surprised by life.",
     "You may be acting in an emotionally immature way. Your creative ideas may stay "
     "unrealised. You may escape into daydreams instead of dealing with your problems. Bad "
     "news or a disappointing message may upset you. A childish outburst may harm a "
     "friendship."},
    // 70 Page of Pentacles
    {"You may begin a new course of study or learn a practical skill. Your ambition and "
     "eagerness to learn open new doors. Good news about money, work or education may arrive. "
     "You are willing to put in the effort to make your dreams real. Careful planning helps "
     "you reach your goals.",
     "You may lack the focus to follow through on your plans. Your procrastination causes you "
     "to miss chances. You may dream of success without working for it. Bad news about money "
     "or study may disappoint you. Laziness and poor planning keep you from progressing."},
    // 71 Page of Swords
    {"You may be curious, alert and eager to learn new things. Your sharp mind picks up on "
     "details that others miss. You may receive news or find out important information. A new "
     "idea excites you and demands expression. Stay watchful and ready to act.",
     "You may be drawn into gossip, spying or hurtful words. Your talk is not matched by "
     "action. You may speak before you think and regret it. Someone may be deceiving you or "
     "trying to find out your secrets. Unwelcome news may arrive."},
    // 72 Page of Wands
    {"You may be full of enthusiasm for a new discovery or idea. Your curiosity leads you to "
     "explore fresh possibilities. Good news or an exciting message may arrive. You are eager "
     "to learn and ready for adventure. A young, spirited person may bring you inspiration.",
     "You may lack direction and jump from one idea to the next. Your enthusiasm fades before "
     "your plans get started. You may receive disappointing news or hear of setbacks. "
     "Childish tantrums or immature behaviour may cause problems. Procrastination wastes your "
     "best opportunities."},
    // 73 Queen of Cups
    {"You may be caring, intuitive and deeply understanding of others. Your compassion makes "
     "people feel safe in your presence. You trust your feelings and they guide you well. A "
     "loving, gentle woman may play an important part in your life. Emotional security comes "
     "from within you.",
     "You may be overly sensitive and easily hurt. Your need to care for others may lead you "
     "to neglect yourself. You may become dependent on others for your emotional well being. "
     "Martyrdom and emotional manipulation are possible. You may be swept along by moods you "
     "cannot control."},
    // 74 Queen of Pentacles
    {"You may be warm, practical and generous to those around you. Your home is comfortable "
     "and welcoming. You are good at balancing work and family life. A down to earth woman "
     "may offer help and support. Your common sense brings security and comfort to many.",
     "You may neglect yourself while caring for everyone else. Your home or work life may be "
     "out of balance. You may worry too much about money and security. Jealousy or "
     "possessiveness may creep into your relationships. You may become smothering and "
     "overprotective."},
    // 75 Queen of Swords
    {"You may be independent, perceptive and honest to the point of bluntness. Your clear "
     "boundaries protect you from being used. You have learned from pain and now see things "
     "as they truly are. An intelligent, direct woman may guide you. You cut through pretence "
     "with ease.",
     "You may be bitter, cold or cruel in your words. Your past hurts have hardened your "
     "heart. You may judge others harshly and refuse to forgive. Loneliness may come from "
     "pushing people away. A sharp tongued woman may cause you trouble."},
    // 76 Queen of Wands
    {"You may be confident, warm and full of energy. Your determination helps you achieve "
     "what you set out to do. You are independent, sociable and admired by others. A lively, "
     "cheerful woman may help you. You shine brightly in whatever you undertake.",
     "You may be jealous, demanding or short tempered. Your confidence may turn into "
     "aggression or bossiness. You may feel insecure and seek constant attention. Selfishness "
     "may harm your friendships. A vengeful or controlling woman may cause you trouble."},
    // 77 Two of Pentacles
    {"There is a need for maintaining a good budget and taking care of finances. You may be "
     "good at handling multiple tasks. This is the beginning of a new venture where a lot of "
     "effort is required. You need to be flexible and highly energetic. This is a symbol of "
     "fun and good times.",
     "You may not be able to handle multiple matters. You may spend beyond your means as "
     "there is no proper planning. You need to recognize the signs indicating trouble. You "
     "may reckless and rash. Projects may not be completed."},
};
