/*
 * Supplies one fixed, read-only table of sample people that tests can turn into address records of
 * their own. A single function builds the table on its first call and hands the same one to each
 * later caller, so there is nothing to set up or release. Rows keep the order in which they are
 * written, so a test may rely on a row's position as well as its content.
 */
#pragma once

// Forty realistic addresses for printing tests: names over many letters of
// the alphabet (some sharing one), organisations, streets, cities, states
// and zip codes, in no sorted order.

#include <string>
#include <vector>

// A plain aggregate with no constructor, so each row below is filled by position. A row with fewer
// values would still compile and leave its last members empty.
struct BookPerson {
  // The order here must match the rows. As each member is a string, swapping two of them compiles
  // without complaint and puts, say, cities under states. The zip is text so that a leading zero
  // survives: "04101" as a number would become 4101.
  std::string last, first, organization, street, city, state, zip;
};

// Being inline, the function can be included in several test sources and still share one table
// among them.
inline const std::vector<BookPerson>& FortyPeople() {
  // Built once, when first called, and kept until the program ends. An empty third value means a
  // person without an organisation, which lets a test cover addresses with and without that line.
  static const std::vector<BookPerson> people = {
      {"Morgan", "Helen", "Morgan & Rhee LLP", "412 Elm Street", "Springfield", "IL", "62704"},
      {"Adams", "Robert", "", "18 Harbor View Rd", "Portland", "ME", "04101"},
      {"Nguyen", "Linh", "Pacific Imports", "2290 Mission St", "San Francisco", "CA", "94110"},
      {"Baker", "Susan", "Baker Bakery", "7 Mill Lane", "Burlington", "VT", "05401"},
      {"Okafor", "Chidi", "", "95 Cedar Ave", "Houston", "TX", "77002"},
      {"Carter", "James", "Carter Roofing", "330 Oak Drive", "Atlanta", "GA", "30303"},
      {"Petrov", "Anna", "Northwind Labs", "1201 Lake Shore Dr", "Chicago", "IL", "60610"},
      {"Diaz", "Maria", "", "56 Sunset Blvd", "Los Angeles", "CA", "90028"},
      {"Quinn", "Patrick", "Quinn Insurance", "8 Beacon St", "Boston", "MA", "02108"},
      {"Evans", "Thomas", "", "141 Maple Court", "Columbus", "OH", "43215"},
      {"Rossi", "Giulia", "Trattoria Rossi", "77 Mulberry St", "New York", "NY", "10013"},
      {"Fischer", "Karl", "Fischer Tools", "500 Industrial Pkwy", "Milwaukee", "WI", "53202"},
      {"Sato", "Yuki", "", "23 Pine Ridge Rd", "Seattle", "WA", "98101"},
      {"Garcia", "Luis", "Garcia Landscaping", "9 Ranch Road", "Phoenix", "AZ", "85004"},
      {"Turner", "Emily", "Riverside Clinic", "260 River Rd", "Richmond", "VA", "23219"},
      {"Hughes", "David", "", "14 Church St", "Charleston", "SC", "29401"},
      {"Underwood", "Grace", "Underwood Books", "3 College Ave", "Ithaca", "NY", "14850"},
      {"Ibrahim", "Omar", "Desert Solar", "880 Camelback Rd", "Tucson", "AZ", "85701"},
      {"Vasquez", "Elena", "", "63 Palm Way", "Santa Fe", "NM", "87501"},
      {"Jensen", "Lars", "Jensen Marine", "2 Dockside Pl", "Duluth", "MN", "55802"},
      {"Walker", "Michael", "Walker & Sons", "1500 Main St", "Kansas City", "MO", "64105"},
      {"Kowalski", "Piotr", "", "47 Polonia Ave", "Buffalo", "NY", "14206"},
      {"Young", "Sarah", "Young Design Studio", "210 Pearl St", "Denver", "CO", "80203"},
      {"Lopez", "Carmen", "City Library", "100 Library Sq", "Albuquerque", "NM", "87102"},
      {"Zimmerman", "Paul", "", "19 Orchard Hill", "Lancaster", "PA", "17602"},
      {"Miller", "Joan", "Miller Farms", "Rural Route 2", "Ames", "IA", "50010"},
      {"Allen", "Brian", "Allen Hardware", "402 Front St", "Wilmington", "NC", "28401"},
      {"Brooks", "Nancy", "", "88 Willow Bend", "Nashville", "TN", "37203"},
      {"Chen", "Wei", "Golden Gate Travel", "650 Grant Ave", "San Francisco", "CA", "94108"},
      {"Dawson", "Kelly", "Dawson Realty", "12 Market Sq", "Pittsburgh", "PA", "15222"},
      {"Ellis", "Frank", "", "301 Bay St", "Savannah", "GA", "31401"},
      {"Foster", "Laura", "Foster Vet Clinic", "75 Meadow Ln", "Boise", "ID", "83702"},
      {"Grant", "Henry", "", "9 Summit Ave", "St. Paul", "MN", "55102"},
      {"Harris", "Olivia", "Harris Catering", "540 Canal St", "New Orleans", "LA", "70130"},
      {"Irving", "George", "Irving Printing", "27 Press Row", "Hartford", "CT", "06103"},
      {"Johnson", "Mary", "", "1600 Prairie Rd", "Omaha", "NE", "68102"},
      {"King", "Daniel", "King Electric", "88 Volt St", "Reno", "NV", "89501"},
      {"Lee", "Hannah", "", "430 Cherry Ln", "Salt Lake City", "UT", "84111"},
      {"Martin", "Claire", "Martin Florist", "6 Rose Ct", "Providence", "RI", "02903"},
      {"Nelson", "Eric", "Nelson Outfitters", "1 Trailhead Rd", "Anchorage", "AK", "99501"},
  };
  // The reference stays valid for the rest of the run. A test that needs another order or changed
  // rows must work on its own copy.
  return people;
}
