/*
 * Fills the two sets of values that make one body of windows and arithmetic act as the
 * time-on-time or the time-on-distance calculator. A set is built on the first call of its
 * accessor and then shared as a constant for the rest of the run. Rule, input kind, record cut and
 * calculation function must agree within a set, since nothing here compares them.
 */
#include "timediff/profile.h"

#include "timediff/calcola_differenze.h"

namespace ondara::timediff {

namespace {

// Fields not assigned here keep the defaults of the struct. That matters for commaMessage: it
// stays empty because this set has no miles box to check.
TimeDiffProfile makeTimeOnTime() {
    TimeDiffProfile p;
    p.rule = Rule::TimeOnTime;
    // The cut reaches BoatBuffer through the state's constructor. It differs between the two sets
    // together with the archive extension, so the two have to be changed as a pair.
    p.cut = BoatCut::Cut6;
    p.input = FirstInput::HoursMinutes;
    p.programName = QStringLiteral("ondaritardo");
    p.archiveFilter = QStringLiteral("Tutti i file(*.CHS)|*.CHS|");
    p.extension = QStringLiteral("CHS");
    p.helpFile = "GUIDIF1.TXT";
    p.mainCaption = QStringLiteral("CALCOLO   DIFFERENZE   TEMPI   (TIME on TIME)");
    p.oneBoatCaption = QStringLiteral("     DIFFERENZA TEMPI PER UNA BARCA");
    p.bannerCaption = QStringLiteral("ELABORAZIONE E  STAMPA IN CORSO.....");
    // The text promises 5 hypotheses in steps of 15 minutes. Those numbers live in Hypotheses and
    // durationHypotheses, and a change there must be repeated here.
    p.label1 = QStringLiteral(
        "Questo programma calcola i distacchi che una barca iscritta ad una manifestazione, dovra' dare, o "
        "ricevere, dalle  altre   barche   per  poter   vincere   in   tempo compensato  (Time on Time). I "
        "calcoli  vengono  fatti  prendendo in considerazione il tempo di arrivo della barca  in  questione.  "
        "Il prospetto  stampato  evidenzia  le differenze per 5 ipotesi diverse di tempo impiegato. Impostare "
        "con \"File\" l' archivio su cui operare e le ore    e minuti  della prima ipotesi di tempo impiegato, "
        "da cui iniziare; le successive saranno di 15 minuti in 15 minuti.");
    p.label2 = QStringLiteral(" DURATA   DELLA  PRIMA  REGATA  IN  ORE  E  MINUTI :");
    p.oneBoatOption = QStringLiteral("CHECK3D1");
    p.endOfFileMessage = QStringLiteral("L' ARCHIVIO E' DIFETTOSO O VUOTO");
    p.ratingTitle = "TCF";
    p.ratingColumn = "TCF";
    p.hypothesisTitle = "TEMPO  IMPIEGATO IN  ORE E  MINUTI";
    p.hypothesisColumn = 70;
    // Form1 and Form2 call this pointer without a null test, so a set has to assign it.
    p.calcola = &CalcolaDifferenze;
    return p;
}

// Input Miles makes Form1 build MIGLIAI instead of the two time boxes, and the rule makes
// rowValues multiply the ratings by miles instead of scaling a duration. Changing one without the
// other would calculate from a hypothesis that was not entered.
TimeDiffProfile makeTimeOnDistance() {
    TimeDiffProfile p;
    p.rule = Rule::TimeOnDistance;
    p.cut = BoatCut::Cut5;
    p.input = FirstInput::Miles;
    p.programName = QStringLiteral("ondadistacco");
    p.archiveFilter = QStringLiteral("Tutti i file(*.CHD)|*.CHD|");
    p.extension = QStringLiteral("CHD");
    p.helpFile = "GUIDIFD1.TXT";
    p.mainCaption = QStringLiteral("CALCOLO   DIFFERENZE   TEMPI  (TIME on DISTANCE)");
    p.oneBoatCaption = QStringLiteral("Form2");
    p.bannerCaption = QStringLiteral("ELABORAZIONE E STAMPA IN CORSO.....");
    // The step of 2 miles named in this text is the one added in distanceHypotheses; keep both the
    // same.
    p.label1 = QStringLiteral(
        "Questo  programma  calcola  i  distacchi che una barca iscritta ad una manifestazione, dovra' dare, o "
        "ricevere, dalle altre barche per poter vincere in tempo compensa- to  (Time on Distance).  I  calcoli  "
        "vengono  fatti  prendendo  in considerazione la lunghezza della regata  in  miglia.  Il  prospetto  "
        "stampato  evidenzia le differenze per 5 ipotesi diverse di lunghez- za della regata. Impostare con "
        "\"File\" l' archivio  su cui operare  e la lunghezza in miglia della prima ipotesi, da cui iniziare; "
        "le  successive  saranno di   2  miglia in 2 miglia.");
    p.label2 = QStringLiteral("LUNGHEZZA DELLA PRIMA REGATA IN MIGLIA :");
    p.oneBoatOption = QStringLiteral("check3d1");
    p.commaMessage = QStringLiteral("Usa il punto non la virgola");
    p.endOfFileMessage = QStringLiteral("L' ARCHIVIO E' DIFETTOSO");
    p.ratingTitle = "BSF :";
    p.ratingColumn = "BSF";
    p.hypothesisTitle = "LUNGHEZZA  IN  MIGLIA";
    p.hypothesisColumn = 78;
    p.calcola = &CalcolaDifferenzeDistanza;
    return p;
}

}  // namespace

// The local static is built once, at the first call, and lives until the program ends, so callers
// may hold the reference.
const TimeDiffProfile& TimeDiffProfile::timeOnTime() {
    static const TimeDiffProfile p = makeTimeOnTime();
    return p;
}

const TimeDiffProfile& TimeDiffProfile::timeOnDistance() {
    static const TimeDiffProfile p = makeTimeOnDistance();
    return p;
}

}  // namespace ondara::timediff
