/*
 * Builds the fixed list of thirteen spreads once and answers lookups into it by list index, by
 * exact list name and by position. Each entry is made by spread(), which takes its card count from
 * its position list and uses the list name as the title when none is given. build() then sets, for
 * a few entries, the layout flags that the reading text writer consults when it writes headers and
 * position texts. The list is created on first use and never changes afterwards, so the pointers
 * that byIndex and byName return stay valid for the rest of the program.
 */
#include "reading/SpreadCatalogue.h"

namespace {

// "Card 1" .. "Card n", each with the meaning of the same row.
QList<SpreadPosition> numbered(const QStringList &meanings)
{
    // Headings count from 1 while the list counts from 0: numbered({"a", "b"}) gives {"Card 1",
    // "a"} and {"Card 2", "b"}.
    QList<SpreadPosition> out;
    for (int i = 0; i < meanings.size(); ++i)
        out.append({QStringLiteral("Card %1").arg(i + 1), meanings.at(i)});
    return out;
}

// cardCount always equals positions.size(), which is the bound position() checks. An empty title
// falls back to the list name, so "One Card" is also shown as its own title.
SpreadEntry spread(int index, const QString &listName, const QString &title,
                   const QString &description, const QList<SpreadPosition> &positions)
{
    SpreadEntry e;
    e.index = index;
    e.listName = listName;
    e.cardCount = int(positions.size());
    e.title = title.isEmpty() ? listName : title;
    e.description = description;
    e.positions = positions;
    return e;
}

// Appends the entries in index order, and each index argument equals the entry's place in the
// list. byIndex and the flag settings at the end depend on that match.
QList<SpreadEntry> build()
{
    QList<SpreadEntry> all;

    // Ten positions whose headings end in their name. Its flags stay false, so each meaning goes
    // on a new line below its heading and no extra blank line follows the title or the
    // description.
    all << spread(0, "Celtic Cross", "Celtic Cross Spread",
                  "This is one of the most common spreads. It is also known as the Grand Cross. "
                  "It gives a detailed reading of the past and the present of the questioner and "
                  "of the outside influences that bear on the matter. Six cards are laid in the "
                  "shape of a cross and four more stand in a row beside it. The spread is somewhat "
                  "complex, and reading it well asks for a certain expertise.",
                  {
                      {"Card 1: The Covering",
                       "This represents the present situation and the general atmosphere in which "
                       "the querent stands."},
                      {"Card 2: The Crossing",
                       "This represents the current problems, challenges and negative influences "
                       "that the querent has to face."},
                      {"Card 3: The Root",
                       "This represents the foundation of the matter: the deeper cause or the "
                       "distant event from which it has grown."},
                      {"Card 4: The Past",
                       "This represents the recent past, an influence that has been at work and is "
                       "now passing away."},
                      {"Card 5: The Crown",
                       "This represents the best that can be achieved, the goal or ideal the "
                       "querent is consciously reaching for."},
                      {"Card 6: The Future",
                       "This represents what will come into being in the near future, the next "
                       "step the situation takes."},
                      {"Card 7: The Questioner",
                       "This represents the querent's own attitude, the position he or she takes "
                       "towards the matter."},
                      {"Card 8: The House",
                       "This represents the environment: the influence of family, friends and the "
                       "people around the querent."},
                      {"Card 9: The Inside",
                       "This represents the querent's inner hopes and fears about the outcome."},
                      {"Card 10: The Outcome", "This represents the final outcome of the situation."},
                  });

    // Given no title, so spread() titles it "One Card". Its single heading ends in blanks, and
    // meaningOnHeadingLine, set below, keeps the meaning on that same line.
    all << spread(1, "One Card", QString(),
                  "This is the simplest spread of all. This is generally used for daily and quick "
                  "readings. This spread is concise and good for a single issue. This can be highly "
                  "exact depending on the situation.",
                  {{"Card 1:  ",
                    "This represents the most important factor that affects the issue in hand."}});

    // Shared by both positions of Two Cards, so the same meaning is written whichever of the two
    // cards is read.
    const QString eitherSolution = QStringLiteral(
        "This card signifies what can happen if you carry out the solution that this card "
        "represents.");
    // Its cardCount is 2, so a position of 2 or more makes position() return nothing.
    all << spread(2, "Two Cards", QString(),
                  "This spread needs certain knowledge before a reading is done. It answers a "
                  "question with yes or no, or shows the better of two solutions. Before the cards "
                  "are laid, the reader decides which card will stand for 'yes' and which for "
                  "'no', or which card stands for each of the two solutions.",
                  {{"Card 1: ", eitherSolution}, {"Card 2: ", eitherSolution}});

    // Three positions in past, present, future order. With emptyLineAfterDescription set below,
    // the header writes an extra line break after its description.
    all << spread(3, "Three Cards", QString(),
                  "This spread is good for someone who wants know how his/her life will be in "
                  "general. It can also be read against one specific question, the three cards "
                  "then telling the past, the present and the future of that matter alone.",
                  {
                      {"Card 1 - Past",
                       "This card represents the past events and influences that have shaped the "
                       "present circumstances."},
                      {"Card 2 - Present",
                       "This card represents the present circumstances and the forces at work in "
                       "them now."},
                      {"Card 3 - Future",
                       "This card represents the future outcome of the present circumstances or "
                       "events that may lead to the outcome."},
                  });

    // Index 4 is the only entry given emptyLineAfterTitle, so only its header has a blank line
    // between the title and the description.
    all << spread(4, "Eliphas Levy Wheel Spread(Duvevi)", QString(),
                  "This layout is based on the Eliphas Levy Wheel. Eliphas Levy did not invent "
                  "the spread himself; it takes its shape from the tarot wheel he described. Its "
                  "five cards show the present, the influences that are fading and those that are "
                  "rising, what lies hidden, and how all of them come together.",
                  {
                      {"Card 1 - The Present",
                       "This card represents the present situation and the way you stand in it now."},
                      {"Card 2 - Waning Influences",
                       "This card represents influences that are fading away and losing their hold "
                       "on you."},
                      {"Card 3 - Hidden or Unconscious Influences",
                       "This card represents hidden or unknown influences."},
                      {"Card 4 - Emerging Influences",
                       "This card represents influences that are rising and will grow stronger in "
                       "the time ahead."},
                      {"Card 5 - Synthesis",
                       "This card represents the synthesis of the other four cards and shows how "
                       "they resolve together."},
                  });

    // Headings such as "Card 1 - " end in a blank, and the meaning follows on the same line
    // because meaningOnHeadingLine is set for index 5.
    all << spread(5, "The Line Spread", QString(),
                  "All cards in this layout are in a straight horizontal line in a descending "
                  "order. They lead from the distant past through the present to the distant "
                  "future. The spread suits quick readings, and for all its simplicity it is known "
                  "to be accurate.",
                  {
                      {"Card 1 - ", "This card represents the distant past."},
                      {"Card 2 - ", "This card represents the recent past."},
                      {"Card 3 - ", "This card represents the present."},
                      {"Card 4 - ", "This card represents the near future."},
                      {"Card 5 - ", "This card represents the distant future."},
                  });

    // The list name differs from the title. byName must be asked for "Seven Card Chakra Layout",
    // while the header shows "Seven Card Chakra Spread".
    all << spread(6, "Seven Card Chakra Layout", "Seven Card Chakra Spread",
                  "This is a more meditative spread. It shows which of the seven chakras are "
                  "flowing freely and which are blocked.  The cards are laid in a vertical line and "
                  "read from the bottom to the top, from the root to the crown. Each card is tied "
                  "to the colour of its chakra, from red at the root to violet at the crown.",
                  {
                      {"Card 1 - The Root",
                       "This is related to survival, security and your bond with the physical "
                       "world."},
                      {"Card 2 - Sexual Center",
                       "This is related to desire, pleasure, creativity and the flow of emotions."},
                      {"Card 3 - Power Center",
                       "This is related to will power, self-esteem and the courage to act."},
                      {"Card 4 - The Heart",
                       "This is related to feelings for others, compassion and relationship."},
                      {"Card 5 - The Throat",
                       "This is related to communication and self-expression.  It shows how freely "
                       "you speak your truth."},
                      {"Card 6 - The Third Eye",
                       "This is related to intuition, insight and the power to see beyond "
                       "appearances."},
                      {"Card 7 - The Crown",
                       "This is related to spiritual awareness and your connection with the "
                       "divine."},
                  });

    // Eight positions alternate. Odd-numbered headings name a season, and each even-numbered card
    // alters a season card: Card 2 alters Card 3, Card 4 alters Card 5, Card 6 alters Card 7 and
    // Card 8 alters Card 1.
    all << spread(7, "Four Seasons Spread(Rarodor/Zare)", "Four Seasons Spread",
                  "This spread can be used to look into the near future or coming year season by "
                  "season. Its four main cards stand for the four seasons of the year, and each of "
                  "them is altered by the card laid with it. It can also follow a plan from its "
                  "conception to its execution, and at heart it is a spiritual spread.",
                  {
                      {"Card 1 - The Spring",
                       "This card represents the spring: new beginnings and the first seeds of "
                       "your plan."},
                      {"Card 2", "This card alters the next card (Card 3)"},
                      {"Card 3 - The Summer",
                       "This card represents the summer: growth, effort and the plan taking shape."},
                      {"Card 4", "This card alters the next card (Card5)"},
                      {"Card 5 - Autumn",
                       "This card represents the autumn: the harvest and the results of what you "
                       "have sown."},
                      {"Card 6", "This card modifies the next card (Card 7)"},
                      {"Card 7 - Winter",
                       "This card represents the winter: rest, reflection and the ending that "
                       "prepares a new start."},
                      {"Card 8", "This card alters Card 1."},
                  });

    // numbered() supplies the headings, so the ten meanings must stay in position order: the first
    // row becomes "Card 1", the tenth "Card 10".
    all << spread(8, "Relationship Spread", QString(),
                  "As the name of the spread itself implies, it looks at a relationship from both "
                  "sides, setting the view, the wishes and the part of the questioner beside those "
                  "of the partner. Ten cards are used, and the questioner selects them himself.",
                  numbered({
                      "Represents your view towards your partner.",
                      "Represents your partner's view towards you.",
                      "Shows what you hope to gain from the relationship.",
                      "Shows what your partner hopes to gain from the relationship.",
                      "Reveals the strengths that you bring to the relationship.",
                      "Reveals the strengths that your partner brings to the relationship.",
                      "Points to the fears or doubts that hold you back.",
                      "Points to the fears or doubts that hold your partner back.",
                      "Tells you about ways of improving your relationship with your partner.",
                      "Tells the ways your partner can improve your relationship.",
                  }));

    // Three texts of seven copies each give 21 meanings: rows 1 to 7 read the past, 8 to 14 the
    // present and 15 to 21 the future.
    QStringList romany;
    for (const char *text : {"Represent the past.", "Represent the present.", "Represent the future."})
        for (int i = 0; i < 7; ++i)
            romany << QString::fromLatin1(text);
    // cardCount comes out as 21, the size of romany, which matches the 21 cards its description
    // names.
    all << spread(9, "The Romany/ Gypsy Spread", QString(),
                  "This spread is being practiced by people for more than 200 years. It was a "
                  "favourite of the gypsies, and its three rows of seven show the past, the "
                  "present and the future potentials of the questioner. The spread takes 21 cards, "
                  "which the questioner selects himself.",
                  numbered(romany));

    // Twelve meanings in zodiac order, headed Card 1 to Card 12 by numbered().
    all << spread(10, "Zodiac Spread", QString(),
                  "In the Zodiac spread, the cards are led out corresponding to the 12 houses of "
                  "the zodiac. Each card speaks of one of the twelve vital areas of life, from the "
                  "self and its money to career, friendship and what lies hidden. Twelve cards are "
                  "used, one for each house, and the questioner picks them himself.",
                  numbered({
                      "Related to Aries which represents your self, your appearance and the way "
                      "you meet the world.",
                      "Related to Taurus which represents your financial and business matters.",
                      "Related to Gemini which represents communication, learning, brothers and "
                      "sisters and short journeys.",
                      "Related to Cancer which represents your home, your family and your roots.",
                      "Related to Leo which represents love affairs, pleasure, creativity and "
                      "children.",
                      "Related to Virgo which represents your daily work, your duties and your "
                      "health.",
                      "Related to Libra which represents marriage, partnerships and open rivals.",
                      "Related to Scorpio which represents shared money, inheritance and deep "
                      "change.",
                      "Related to Sagittarius which represents long journeys, higher learning and "
                      "beliefs.",
                      "Related to Capricorn which represents your career, your reputation and your "
                      "standing in the world.",
                      "Related to Aquarius which represents friends, groups and your hopes and "
                      "wishes.",
                      "Related to Pisces which represents secrets, hidden fears and what lies "
                      "beyond your awareness.",
                  }));

    // Headings end in a colon with no trailing blank and the flag stays false, so each meaning
    // starts on a new line below its heading.
    all << spread(11, "Tree of Life", QString(),
                  "Among all the other spreads, the Qabalistic Tree of Life spread is one of the "
                  "best spreads for delving into one's own nature. Its cards follow the spheres of "
                  "the Tree from the crown down to the feet and speak of the past, the present and "
                  "the future. It uses 10 cards, and the questioner chooses each one himself.",
                  {
                      {"Card 1 - Top card:",
                       "Reveals our highest aim, the spiritual purpose behind the question."},
                      {"Card 2 - Right temple:",
                       "Shows the wisdom and creative force we can draw upon."},
                      {"Card 3 - Left temple:",
                       "Shows our understanding of the matter and the limits and burdens it places "
                       "on us."},
                      {"Card 4 - Right shoulder:",
                       "Reveals the support, mercy and good fortune that come our way."},
                      {"Card 5 - Left shoulder:",
                       "Reveals the struggles we face and what must be cut away."},
                      {"Card 6 - Heart/ centre position:",
                       "Shows the heart of the matter and the balance we seek within ourselves."},
                      {"Card 7 - Right hip:", "Reveals our feelings, desires and the things we love."},
                      {"Card 8 - Left hip:", "Reveals our energy level."},
                      {"Card 9 - Groin:",
                       "Shows the foundation of our instincts and the hidden drives beneath our "
                       "actions."},
                      {"Card 10 - feet:",
                       "Shows how the matter will take form in our everyday, material life."},
                  });

    // Nine roles in order, so Card 1 reads "You see yourself as an Innovator." and Card 9 reads
    // "You see yourself as a Crusader.".
    QStringList numerology;
    for (const char *role : {"an Innovator", "an Integrator", "an Entertainer", "a Builder",
                             "a Communicator", "a Peacemaker", "an Individualist",
                             "an Entrepreneur", "a Crusader"})
        numerology << QStringLiteral("You see yourself as %1.").arg(QLatin1String(role));
    // Index 12 closes the list, giving thirteen entries in all.
    all << spread(12, "Numerology Spread", QString(),
                  "Numerology Spread is also one of the mostly used spread for exploring oneself. "
                  "Each of its cards is tied to one of the numbers 1 to 9 and is read in the light "
                  "of that number's numerological meaning. Nine cards are laid, and the questioner "
                  "selects all of them himself.",
                  numbered(numerology));

    // The three spreads whose headings end in a blank carry the meaning on
    // the heading's line.
    for (int i : {1, 2, 5})
        all[i].meaningOnHeadingLine = true;
    // These assignments address entries by list place, so an entry inserted before index 5 would
    // shift every flag onto a different spread. writeSpreadHeader writes an extra line break after
    // the title of this entry only.
    all[4].emptyLineAfterTitle = true;
    // For One Card, Two Cards and Three Cards the header adds a line break after the description.
    for (int i : {1, 2, 3})
        all[i].emptyLineAfterDescription = true;
    return all;
}

} // namespace

// Function-local static, built on the first call and initialised only once even when several
// threads call at the same time; every later call returns the same list.
const QList<SpreadEntry> &SpreadCatalogue::entries()
{
    static const QList<SpreadEntry> all = build();
    return all;
}

const SpreadEntry *SpreadCatalogue::byIndex(int index)
{
    // Negative indices and those from kCount upward give nullptr instead of reading the list.
    if (index < 0 || index >= kCount)
        return nullptr;
    return &entries()[index];
}

const SpreadEntry *SpreadCatalogue::byName(const QString &listName)
{
    for (const SpreadEntry &e : entries()) {
        // Exact, case-sensitive match on the list name, not the title. "Celtic Cross" is found,
        // but "celtic cross", "Celtic Cross Spread" and the "-1" that ResetReadingState puts in
        // gSpreadName all give nullptr.
        if (e.listName.compare(listName, Qt::CaseSensitive) == 0)
            return &e;
    }
    // With no match, writeSpreadHeader stops after its first rule line and writes no title or
    // description.
    return nullptr;
}

std::optional<SpreadPosition> SpreadCatalogue::position(const SpreadEntry &entry, int position)
{
    // The bound is cardCount, which spread() set from the positions list, so at() never reads past
    // the list. For Three Cards, positions 0..2 give texts, while 3 gives nothing and positionText
    // then returns nothing too.
    if (position < 0 || position >= entry.cardCount)
        return std::nullopt;
    return entry.positions.at(position);
}

QString SpreadCatalogue::pictureName(int index)
{
    // pictureName(3) gives "c3.jpg". The number is not padded, so 10 gives "c10.jpg".
    return QStringLiteral("c%1.jpg").arg(index);
}

QString SpreadCatalogue::pictureFile(const QString &programFolder, int index)
{
    // Joins with a forward slash, so pictureFile(folder, 3) gives folder followed by
    // "/pic/c3.jpg".
    return programFolder + QStringLiteral("/pic/") + pictureName(index);
}
