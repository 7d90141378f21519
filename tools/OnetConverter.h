#pragma once
// OnetConverter: turns the joined O*NET and BLS occupations into the career
// table the database builder reads (the columns of `vxoccdb --help`), one
// career per occupation, sorted by title.
//
// Outlook levels use the brackets the program explains (jobs gained,
// percent growth and yearly openings over 1994-2005, median earnings in
// 1994 dollars): the 2024-34 projections are scaled to an 11-year period
// and to the 1994 employment total, and 2024 wages are deflated by the
// consumer price index. The tables have no unemployment or part-time
// figures per occupation, so those two levels are "no data".
#include <string>
#include <vector>

#include "brainstormer/CareerDbWriter.h"
#include "tools/OnetAttributeModel.h"
#include "tools/OnetTables.h"

struct OnetCareer {
    // Texts in UTF-8, as the career table holds them; crosswalk items are
    // separated by TAB.
    CareerSpec spec;
    std::string onetCode;
    std::string blsCode;
    bool derivedStyles = false;
    bool derivedActivities = false;
    bool derivedContext = false;
};

class OnetConverter {
public:
    // Converts every occupation; repeats of a title are told apart by
    // their BLS title, or else their O*NET code.
    void Convert(const std::vector<OnetOccupation>& occupations);

    const std::vector<OnetCareer>& GetCareers() const { return m_careers; }

    // The career table: a comment naming the sources and the licence,
    // the header row, then one row per career.
    std::string TableText() const;

    // The handbook page of a career as the path below the handbook's base
    // address ("healthcare/registered-nurses.htm"); empty when the address
    // is not a handbook page.
    static std::string HandbookPath(const std::string& url);

    // Outlook levels 0..3 from the projections; 4 when the value is not
    // available (NaN).
    static int GrowthLevel(double changeThousands);
    static int GrowthPercentLevel(double percentChange);
    static int OpeningsLevel(double openingsThousands);
    static int EarningsLevel(double medianWage);

    // The education index 0..11 from the BLS entry requirements (codes as
    // the projections table gives them, 0 = not given).
    static int EducationIndex(const std::string& onetCode, int education, int experience, int training);

    // Factors the projections are scaled by, for the record.
    static double GrowthFactor();     // 11/10 years x 1994 / 2024 employment
    static double OpeningsFactor();   // 1994 / 2024 employment
    static double PriceFactor();      // 1994 / 2024 consumer prices

private:
    std::vector<OnetCareer> m_careers;
};
